/*
 * Puts itself in the place of the real message boxes by registering a callback that records each
 * box and picks its answer. The callback holds a pointer to this object, so the destructor has to
 * take it out again.
 */
#include "gui/testing/message_box_answers.h"

#include <gtest/gtest.h>

#include "gui/message_box.h"

namespace hoard::gui::testing {

MessageBoxAnswers::MessageBoxAnswers() {
  AnswerMessageBoxesWith([this](const QMessageBox& box) { return Answer(box); });
}

MessageBoxAnswers::~MessageBoxAnswers() { AnswerMessageBoxesWith({}); }

// With no box the text is "(0 message boxes)", so a comparison in a test fails with a readable
// reason.
QString MessageBoxAnswers::TakeOnlyText() {
  QString text = boxes_.size() == 1 ? boxes_.front().text
                                    : QStringLiteral("(%1 message boxes)").arg(boxes_.size());
  boxes_.clear();
  return text;
}

QMessageBox::StandardButton MessageBoxAnswers::Answer(const QMessageBox& box) {
  boxes_.push_back({box.icon(), box.iconPixmap(), box.windowTitle(), box.text(),
                    box.informativeText(), box.standardButtons()});
  // Queued answers are used up in order. One that the box does not offer fails the test but is
  // still returned, so the code under test carries on.
  if (!answers_.empty()) {
    const QMessageBox::StandardButton answer = answers_.front();
    answers_.pop_front();
    // A user can click only the buttons the box has.
    EXPECT_TRUE(box.standardButtons().testFlag(answer))
        << "answered \"" << box.text().toStdString() << "\" with a button it does not have";
    return answer;
  }
  for (const QMessageBox::StandardButton declining :
       {QMessageBox::Cancel, QMessageBox::Close, QMessageBox::Ok}) {
    if (box.standardButtons().testFlag(declining)) return declining;
  }
  return QMessageBox::NoButton;
}

}  // namespace hoard::gui::testing
