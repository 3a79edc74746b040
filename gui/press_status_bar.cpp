/*
 * Keeps the seed, the command and the note in full and derives both labels from them in one place.
 * ShowPress, ShowNoPress, Note and a resize each change their part and then call Fit, which
 * measures the width anew and sets texts and tool tips. A new method that changes seed_, command_
 * or note_ must call Fit as well, or the labels go stale.
 */
#include "gui/press_status_bar.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "output/press_command.h"

namespace hoard::gui {

namespace {

// The space Qt's status bar keeps between its widgets, and at its ends.
constexpr int kGap = 6;

QLabel* StatusText(const char* name, const char* accessible_name, QWidget* parent) {
  auto* text = new QLabel(parent);
  text->setObjectName(QLatin1String(name));
  text->setAccessibleName(QLatin1String(accessible_name));
  // Plain text keeps a note with a < in it from being read as markup.
  text->setTextFormat(Qt::PlainText);
  // The bar shares out its width; a text never makes the window wider.
  text->setMinimumWidth(1);
  return text;
}

}  // namespace

PressStatusBar::PressStatusBar(QWidget* parent) : QStatusBar(parent) {
  setObjectName(QStringLiteral("PressStatus"));
  setAccessibleName(QStringLiteral("Status"));
  setSizeGripEnabled(false);
  note_label_ = StatusText("PressNote", "Note", this);
  seed_and_command_ = StatusText("PressSeed", "Seed and command of this press", this);
  seed_and_command_->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                             Qt::TextSelectableByKeyboard);
  copy_ = new QPushButton(QStringLiteral("Copy Command"), this);
  copy_->setObjectName(QStringLiteral("CopyCommand"));
  copy_->setAccessibleName(QStringLiteral("Copy Command"));
  copy_->setToolTip(QStringLiteral("Copy the hoard-cli command that rolls this press again"));
  copy_->setAutoDefault(false);
  copy_->setEnabled(false);
  connect(copy_, &QPushButton::clicked, this, &PressStatusBar::CopyCommand);
  addWidget(note_label_, 1);
  addPermanentWidget(seed_and_command_);
  addPermanentWidget(copy_);
}

void PressStatusBar::ShowPress(const Press& press) {
  seed_ = press.seed;
  command_ = QString::fromStdString(output::HoardCliCommand(press.state, press.seed));
  copy_->setEnabled(true);
  Fit();
}

void PressStatusBar::ShowNoPress() {
  seed_.reset();
  command_.clear();
  copy_->setEnabled(false);
  Fit();
}

void PressStatusBar::Fit() {
  // The bar's own font measures both labels, so a label given another font would be cut at the
  // wrong width.
  const QFontMetrics metrics = fontMetrics();
  QString whole;
  int least = 0;  // the command's width where it is shortened the most
  if (seed_) {
    const QString seed = QString::number(*seed_);
    whole = QStringLiteral("Seed %1: %2").arg(seed, command_);
    // Up to the seed in the command and the ellipsis after it.
    const qsizetype seed_end = whole.indexOf(seed, whole.indexOf(QLatin1Char(':'))) + seed.size();
    least = metrics.horizontalAdvance(whole.left(seed_end) + QChar(0x2026)) + 1;
  }
  // Three widgets have four gaps: two between them and one at each end.
  const int room = std::max(0, contentsRect().width() - copy_->sizeHint().width() - 4 * kGap);
  const int note_width = note_.isEmpty() ? 0 : metrics.horizontalAdvance(note_) + 1;
  const int command_width = whole.isEmpty() ? 0 : metrics.horizontalAdvance(whole) + 1;
  // The command gets what the note leaves, but not less than its least width. With room 500, least
  // 250 and a command of 400, a note of 200 leaves the command 300; a note of 350 would leave 150,
  // so the command takes 250 and the note is cut to 250. The min keeps the lower bound from
  // passing the upper one, which std::clamp requires.
  const int command_room =
      std::clamp(room - note_width, std::min(least, command_width), command_width);
  seed_and_command_->setText(metrics.elidedText(whole, Qt::ElideRight, command_room));
  seed_and_command_->setToolTip(whole);
  note_label_->setText(
      metrics.elidedText(note_, Qt::ElideMiddle, std::max(0, room - command_room)));
  note_label_->setToolTip(note_label_->text() == note_ ? QString() : note_);
}

void PressStatusBar::resizeEvent(QResizeEvent* event) {
  QStatusBar::resizeEvent(event);
  Fit();
}

void PressStatusBar::CopyCommand() const {
  // Without a press the clipboard keeps what it holds.
  if (!command_.isEmpty()) QGuiApplication::clipboard()->setText(command_);
}

void PressStatusBar::Note(const QString& note) {
  note_ = note;
  Fit();
}

}  // namespace hoard::gui
