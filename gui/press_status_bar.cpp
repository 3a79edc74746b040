#include "gui/press_status_bar.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

#include "gui/press_command.h"

namespace hoard::gui {

PressStatusBar::PressStatusBar(QWidget* parent) : QStatusBar(parent) {
  setObjectName(QStringLiteral("PressStatus"));
  setAccessibleName(QStringLiteral("Status"));
  setSizeGripEnabled(false);
  seed_and_command_ = new QLabel(this);
  seed_and_command_->setObjectName(QStringLiteral("PressSeed"));
  seed_and_command_->setAccessibleName(QStringLiteral("Seed and command of this press"));
  seed_and_command_->setTextFormat(Qt::PlainText);
  seed_and_command_->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                             Qt::TextSelectableByKeyboard);
  seed_and_command_->setMinimumWidth(1);
  copy_ = new QPushButton(QStringLiteral("Copy Command"), this);
  copy_->setObjectName(QStringLiteral("CopyCommand"));
  copy_->setAccessibleName(QStringLiteral("Copy Command"));
  copy_->setToolTip(QStringLiteral("Copy the hoard-cli command that rolls this press again"));
  copy_->setAutoDefault(false);
  copy_->setEnabled(false);
  connect(copy_, &QPushButton::clicked, this, &PressStatusBar::CopyCommand);
  addPermanentWidget(seed_and_command_);
  addPermanentWidget(copy_);
}

void PressStatusBar::ShowPress(const Press& press) {
  seed_ = press.seed;
  command_ = QString::fromStdString(HoardCliCommand(press.state, press.seed));
  ShowCommand();
  copy_->setEnabled(true);
}

void PressStatusBar::ShowNoPress() {
  seed_.reset();
  command_.clear();
  seed_and_command_->clear();
  seed_and_command_->setToolTip(QString());
  copy_->setEnabled(false);
}

void PressStatusBar::ShowCommand() {
  if (!seed_) return;
  const QString whole = QStringLiteral("Seed %1: %2").arg(QString::number(*seed_), command_);
  seed_and_command_->setText(
      seed_and_command_->fontMetrics().elidedText(whole, Qt::ElideMiddle, width() * 3 / 5));
  seed_and_command_->setToolTip(whole);
}

void PressStatusBar::resizeEvent(QResizeEvent* event) {
  QStatusBar::resizeEvent(event);
  ShowCommand();
}

void PressStatusBar::CopyCommand() const {
  if (!command_.isEmpty()) QGuiApplication::clipboard()->setText(command_);
}

void PressStatusBar::Note(const QString& note) { showMessage(note); }

}  // namespace hoard::gui
