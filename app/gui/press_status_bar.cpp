/*
 * Shows the seed and the command of the last press at the right of the status bar, and passing
 * notes at the left. ShowPress stores the command, which the button and the menu then copy through
 * CopyCommand.
 */
#include "app/gui/press_status_bar.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

#include "app/gui/press_command.h"

namespace hoard::gui {

PressStatusBar::PressStatusBar(QWidget* parent) : QStatusBar(parent) {
  setObjectName(QStringLiteral("PressStatus"));
  setAccessibleName(QStringLiteral("Status"));
  setSizeGripEnabled(false);
  press_ = new QLabel(this);
  press_->setObjectName(QStringLiteral("PressSeed"));
  press_->setAccessibleName(QStringLiteral("Seed and command of this press"));
  press_->setTextFormat(Qt::PlainText);
  press_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  copy_ = new QPushButton(QStringLiteral("Copy Command"), this);
  copy_->setObjectName(QStringLiteral("CopyCommand"));
  copy_->setAccessibleName(QStringLiteral("Copy Command"));
  copy_->setToolTip(QStringLiteral("Copy the hoard-cli command that rolls this press again"));
  copy_->setAutoDefault(false);
  // Stays off until ShowPress has a command to copy.
  copy_->setEnabled(false);
  connect(copy_, &QPushButton::clicked, this, &PressStatusBar::CopyCommand);
  // Permanent widgets are not covered by the messages that Note shows.
  addPermanentWidget(press_);
  addPermanentWidget(copy_);
}

void PressStatusBar::ShowPress(const FormState& form, std::uint64_t seed) {
  seed_ = seed;
  command_ = QString::fromStdString(HoardCliCommand(form, seed));
  // Both values go in with one call, so a "%1" inside the command is not taken for a place to
  // fill.
  press_->setText(QStringLiteral("Seed %1: %2").arg(QString::number(seed), command_));
  copy_->setEnabled(true);
}

void PressStatusBar::CopyCommand() const {
  // The menu can call this before the first press, and the clipboard then keeps its content.
  if (!command_.isEmpty()) QGuiApplication::clipboard()->setText(command_);
}

void PressStatusBar::Note(const QString& note) { showMessage(note); }

}  // namespace hoard::gui
