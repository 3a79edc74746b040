/*
 * Opens message boxes, or hands them to a stored function that answers instead. ShowMessage builds
 * a box and passes it to ShowMessageBox, which asks the function held by Answerer() if one is set
 * and otherwise blocks until the box closes.
 */
#include "gui/message_box.h"

#include <utility>

namespace hoard::gui {
namespace {

// One for the whole process, created empty on first use.
MessageBoxAnswerer& Answerer() {
  static MessageBoxAnswerer answerer;
  return answerer;
}

}  // namespace

void AnswerMessageBoxesWith(MessageBoxAnswerer answerer) { Answerer() = std::move(answerer); }

QMessageBox::StandardButton ShowMessageBox(QMessageBox& box) {
  if (Answerer()) return Answerer()(box);
  box.exec();
  return box.standardButton(box.clickedButton());
}

QMessageBox::StandardButton ShowMessage(QWidget* parent, QMessageBox::Icon icon,
                                        const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton default_button) {
  QMessageBox box(icon, title, text, buttons, parent);
  if (default_button != QMessageBox::NoButton) box.setDefaultButton(default_button);
  return ShowMessageBox(box);
}

}  // namespace hoard::gui
