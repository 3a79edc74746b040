#ifndef HOARD_GUI_PRESS_STATUS_BAR_H_
#define HOARD_GUI_PRESS_STATUS_BAR_H_

#include <QStatusBar>
#include <cstdint>
#include <optional>

#include "core/press.h"

class QLabel;
class QPushButton;

namespace hoard::gui {

// The window's status bar: on the right the seed of the press shown and the hoard-cli command
// that rolls it again, with a button that copies the command; on the left one note at a time,
// such as where a print went. Neither covers the other: where both do not fit, the command is
// shortened at its end (never within its seed) and then the note in its middle, each whole in
// its tool tip.
class PressStatusBar : public QStatusBar {
  Q_OBJECT

 public:
  explicit PressStatusBar(QWidget* parent = nullptr);

  // Shows the seed and the command of press.
  void ShowPress(const Press& press);

  // Shows no press, as before the first one: no seed, no command, nothing to copy.
  void ShowNoPress();

  // The seed of the press shown; nothing before the first press.
  std::optional<std::uint64_t> Seed() const { return seed_; }

  // The command of the press shown; empty before the first press.
  QString Command() const { return command_; }

  // Puts the command on the clipboard.
  void CopyCommand() const;

  // A note on the left in place of the one before, until the next; an empty one clears it.
  void Note(const QString& note);

  // The note shown, whole.
  QString CurrentNote() const { return note_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Shares the bar's width between the note and the seed and command, so that a long command
  // or note never makes the window wider.
  void Fit();

  std::optional<std::uint64_t> seed_;
  QString command_;
  QString note_;
  QLabel* note_label_ = nullptr;
  QLabel* seed_and_command_ = nullptr;
  QPushButton* copy_ = nullptr;
};

}  // namespace hoard::gui

#endif  // HOARD_GUI_PRESS_STATUS_BAR_H_
