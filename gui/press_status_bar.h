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
// that rolls it again, with a button that copies the command; on the left short notes such as
// where a print went.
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

  // A note on the left that stays until the next one.
  void Note(const QString& note);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The seed and the command, shortened in the middle to what the bar has room for, so that a
  // long command never makes the window wider; the tool tip has it whole.
  void ShowCommand();

  std::optional<std::uint64_t> seed_;
  QString command_;
  QLabel* seed_and_command_ = nullptr;
  QPushButton* copy_ = nullptr;
};

}  // namespace hoard::gui

#endif  // HOARD_GUI_PRESS_STATUS_BAR_H_
