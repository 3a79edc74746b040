#ifndef HOARD_GUI_MESSAGE_BOX_H_
#define HOARD_GUI_MESSAGE_BOX_H_

#include <QMessageBox>
#include <functional>

namespace hoard::gui {

// Every message box of the window opens through ShowMessageBox: one seam, where a test answers
// a box itself in place of the user, without the box being shown.

// Answers a box that is ready to be shown, with the button the user would have clicked.
using MessageBoxAnswerer = std::function<QMessageBox::StandardButton(const QMessageBox& box)>;

// From now on every box goes to answerer instead of the screen; an empty answerer shows them
// again.
void AnswerMessageBoxesWith(MessageBoxAnswerer answerer);

// Shows box modally and returns the standard button that closed it (NoButton for none).
QMessageBox::StandardButton ShowMessageBox(QMessageBox& box);

// A box over parent with an icon, a title, a text and buttons, default_button preselected
// when given; returns the button that closed it.
QMessageBox::StandardButton ShowMessage(
    QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
    QMessageBox::StandardButton default_button = QMessageBox::NoButton);

}  // namespace hoard::gui

#endif  // HOARD_GUI_MESSAGE_BOX_H_
