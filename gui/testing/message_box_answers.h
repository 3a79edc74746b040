#ifndef HOARD_GUI_TESTING_MESSAGE_BOX_ANSWERS_H_
#define HOARD_GUI_TESTING_MESSAGE_BOX_ANSWERS_H_

#include <QMessageBox>
#include <QString>
#include <deque>
#include <vector>

namespace hoard::gui::testing {

// Answers the window's message boxes in place of the user for as long as this lives, so that
// no box is shown: each box is kept as it was about to be shown and answered with the next
// answer given, or, where none is left, with the button that declines (Cancel, else Close,
// else OK).
class MessageBoxAnswers {
 public:
  // A box as it was about to be shown.
  struct Box {
    QMessageBox::Icon icon;
    QPixmap icon_pixmap;  // a picture of its own in place of a standard icon
    QString title;
    QString text;
    QString informative_text;
    QMessageBox::StandardButtons buttons;
  };

  MessageBoxAnswers();
  ~MessageBoxAnswers();
  MessageBoxAnswers(const MessageBoxAnswers&) = delete;
  MessageBoxAnswers& operator=(const MessageBoxAnswers&) = delete;

  // The answer to the next box that has not been answered yet.
  void Next(QMessageBox::StandardButton answer) { answers_.push_back(answer); }

  // Every box answered so far, oldest first.
  const std::vector<Box>& boxes() const { return boxes_; }

  // The text of the only box answered since the last call, or a text that says how many there
  // were when there was not exactly one; the boxes are forgotten.
  QString TakeOnlyText();

 private:
  QMessageBox::StandardButton Answer(const QMessageBox& box);

  std::deque<QMessageBox::StandardButton> answers_;
  std::vector<Box> boxes_;
};

}  // namespace hoard::gui::testing

#endif  // HOARD_GUI_TESTING_MESSAGE_BOX_ANSWERS_H_
