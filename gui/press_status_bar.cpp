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
  press_ = new QLabel(this);
  press_->setObjectName(QStringLiteral("PressSeed"));
  press_->setAccessibleName(QStringLiteral("Seed and command of this press"));
  press_->setTextFormat(Qt::PlainText);
  press_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  press_->setMinimumWidth(1);
  copy_ = new QPushButton(QStringLiteral("Copy Command"), this);
  copy_->setObjectName(QStringLiteral("CopyCommand"));
  copy_->setAccessibleName(QStringLiteral("Copy Command"));
  copy_->setToolTip(QStringLiteral("Copy the hoard-cli command that rolls this press again"));
  copy_->setAutoDefault(false);
  copy_->setEnabled(false);
  connect(copy_, &QPushButton::clicked, this, &PressStatusBar::CopyCommand);
  addPermanentWidget(press_);
  addPermanentWidget(copy_);
}

void PressStatusBar::ShowPress(const PressState& form, std::uint64_t seed) {
  seed_ = seed;
  command_ = QString::fromStdString(HoardCliCommand(form, seed));
  ShowCommand();
  copy_->setEnabled(true);
}

void PressStatusBar::ShowNoPress() {
  seed_.reset();
  command_.clear();
  press_->clear();
  press_->setToolTip(QString());
  copy_->setEnabled(false);
}

void PressStatusBar::ShowCommand() {
  if (!seed_) return;
  const QString whole = QStringLiteral("Seed %1: %2").arg(QString::number(*seed_), command_);
  press_->setText(press_->fontMetrics().elidedText(whole, Qt::ElideMiddle, width() * 3 / 5));
  press_->setToolTip(whole);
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
