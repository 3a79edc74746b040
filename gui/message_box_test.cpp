/*
 * Checks message boxes both ways: really opened and closed by simulated input, and answered in
 * code without being shown. A real box blocks its caller, so the reaction to it is registered with
 * OnNextDialog before ShowMessage is called.
 */
#include "gui/message_box.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>
#include <optional>
#include <utility>
#include <vector>

#include "gui/testing/message_box_answers.h"
#include "gui/testing/next_dialog.h"

namespace hoard::gui {
namespace {

// A question the user answers in the box itself: a click on a button, or Escape.
TEST(ShowMessage, ShowsTheBoxAndReturnsTheButtonTheUserTook) {
  // The first of each pair is the button to click, the second the answer expected. Without a
  // button Escape is pressed, which QMessageBox takes as Cancel when the box has that button.
  const std::vector<
      std::pair<std::optional<QMessageBox::StandardButton>, QMessageBox::StandardButton>>
      cases{{QMessageBox::Yes, QMessageBox::Yes},
            {QMessageBox::Cancel, QMessageBox::Cancel},
            {std::nullopt, QMessageBox::Cancel}};  // Escape
  for (const auto& [clicked, answer] : cases) {
    QString text;
    bool cancel_preselected = false;
    // The init-capture gives the lambda its own copy of clicked, since C++17 does not let a lambda
    // capture a structured binding by reference.
    testing::OnNextDialog([&, clicked = clicked](QWidget* dialog) {
      auto* box = qobject_cast<QMessageBox*>(dialog);
      ASSERT_NE(box, nullptr);
      text = box->text();
      cancel_preselected = box->defaultButton() == box->button(QMessageBox::Cancel);
      if (clicked) {
        box->button(*clicked)->click();
      } else {
        QTest::keyClick(box, Qt::Key_Escape);
      }
    });
    EXPECT_EQ(ShowMessage(nullptr, QMessageBox::Question, "Print", "Print all 25 pages?",
                          QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel),
              answer);
    // Filled in by the lambda while the box was open, so this also shows that the lambda ran.
    EXPECT_EQ(text, "Print all 25 pages?");
    EXPECT_TRUE(cancel_preselected);
  }
}

TEST(MessageBoxAnswers, AnswersInPlaceOfTheUserUntilItEnds) {
  {
    testing::MessageBoxAnswers answers;
    answers.Next(QMessageBox::Yes);
    EXPECT_EQ(ShowMessage(nullptr, QMessageBox::Question, "Print", "Print all 25 pages?",
                          QMessageBox::Yes | QMessageBox::Cancel),
              QMessageBox::Yes);
    // With no answer left, the one that declines.
    EXPECT_EQ(ShowMessage(nullptr, QMessageBox::Question, "Save As", "Save it?",
                          QMessageBox::Save | QMessageBox::Cancel),
              QMessageBox::Cancel);
    // No buttons are passed, so the box has Ok alone and that is the answer even with nothing
    // queued.
    EXPECT_EQ(ShowMessage(nullptr, QMessageBox::Warning, "Open", "Not a press file"),
              QMessageBox::Ok);
    // Stops the test here if a box is missing, as the lines below index up to the third.
    ASSERT_EQ(answers.boxes().size(), 3u);
    EXPECT_EQ(answers.boxes()[0].title, "Print");
    EXPECT_EQ(answers.boxes()[0].icon, QMessageBox::Question);
    EXPECT_EQ(answers.boxes()[2].text, "Not a press file");
  }
  // Shown again once the answers are gone.
  bool shown = false;
  // The block above has ended and answers with it, so this box opens for real and has to be closed
  // by the lambda for ShowMessage to return.
  testing::OnNextDialog([&shown](QWidget* dialog) {
    shown = true;
    qobject_cast<QMessageBox*>(dialog)->accept();
  });
  ShowMessage(nullptr, QMessageBox::Information, "About", "Hoard");
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace hoard::gui
