#include "gui/find_bar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "gui/list_box.h"
#include "gui/text_search.h"

namespace hoard::gui {
namespace {

// The four lists of the window with a find bar under them.
class FindBarTest : public ::testing::Test {
 protected:
  FindBarTest() {
    auto* layout = new QVBoxLayout(&window_);
    // Has the focus when the window opens, as the name field does in the main window.
    auto* name_field = new QLineEdit(&window_);
    layout->addWidget(name_field);
    name_field->setFocus();
    for (const char* name : {"gemPrint", "jewelryPrint", "specialPrint", "magicItem"}) {
      lists_.push_back(new ListBox(name, &window_));
      layout->addWidget(lists_.back());
    }
    bar_ = new FindBar(lists_, &window_);
    layout->addWidget(bar_);
    lists_[0]->SetText("Opal = 1000 gold pieces\r\nStar Opal = 2000 gold pieces\r\nRuby");
    lists_[1]->SetText("Crown = 20000 gold pieces");
    lists_[2]->SetText("");
    lists_[3]->SetText("Ring of opal seeing\r\nSword +1\r\nOPAL amulet");
    window_.resize(800, 600);
    window_.show();
    window_.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
  }

  void Type(const QString& text) {
    auto* field = bar_->findChild<QLineEdit*>("FindText");
    field->selectAll();
    QTest::keyClicks(field, text);
  }

  // The selected text of list.
  std::string Selected(const ListBox* list) const {
    return std::string(
        list->View().substr(list->SelectionStart(), list->SelectionEnd() - list->SelectionStart()));
  }

  QWidget window_;
  std::vector<ListBox*> lists_;
  FindBar* bar_ = nullptr;
};

TEST_F(FindBarTest, OpenedBeforeAnyListHadTheFocusItSearchesThemAll) {
  bar_->Open();
  Type("opal");
  EXPECT_TRUE(bar_->findChild<QCheckBox*>("FindInAllLists")->isChecked());
  EXPECT_EQ(bar_->Status(), "4 matches in all lists");
}

TEST_F(FindBarTest, CountsAndStepsThroughTheFocusedListGoingRound) {
  lists_[3]->setFocus();
  bar_->Open();
  EXPECT_TRUE(bar_->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), bar_->findChild<QLineEdit*>("FindText"));
  Type("opal");
  EXPECT_EQ(bar_->Status(), "2 matches in Magic Items");
  bar_->FindNext();
  EXPECT_EQ(Selected(lists_[3]), "opal");
  EXPECT_EQ(lists_[3]->SelectionStart(), 8u);
  EXPECT_EQ(bar_->Status(), "1 of 2 matches in Magic Items");
  bar_->FindNext();
  EXPECT_EQ(Selected(lists_[3]), "OPAL");
  EXPECT_EQ(bar_->Status(), "2 of 2 matches in Magic Items");
  bar_->FindNext();  // round to the first
  EXPECT_EQ(lists_[3]->SelectionStart(), 8u);
  bar_->FindPrevious();  // and back round to the last
  EXPECT_EQ(Selected(lists_[3]), "OPAL");
  Type("diamond");
  EXPECT_EQ(bar_->Status(), "No match in Magic Items");
}

TEST_F(FindBarTest, SearchesEveryListInTheWindowsOrder) {
  lists_[0]->setFocus();
  bar_->Open();
  Type("OPAL");
  EXPECT_EQ(bar_->Status(), "2 matches in Gems");
  bar_->findChild<QCheckBox*>("FindInAllLists")->setChecked(true);
  EXPECT_EQ(bar_->Status(), "4 matches in all lists");
  const std::vector<std::pair<ListBox*, std::size_t>> steps{
      {lists_[0], 0}, {lists_[0], 30}, {lists_[3], 8}, {lists_[3], 31}, {lists_[0], 0}};
  int number = 0;
  for (const auto& [list, at] : steps) {
    bar_->FindNext();
    EXPECT_EQ(list->SelectionStart(), at) << list->objectName().toStdString();
    EXPECT_EQ(bar_->Status(), QStringLiteral("%1 of 4 matches in all lists").arg(number % 4 + 1));
    ++number;
  }
  bar_->FindPrevious();  // from the first gem back to the last magic item
  EXPECT_EQ(lists_[3]->SelectionStart(), 31u);
  EXPECT_EQ(bar_->Status(), "4 of 4 matches in all lists");
}

TEST_F(FindBarTest, CountsAnewWhenAListChangesAndEscapeClosesTheBar) {
  lists_[0]->setFocus();
  bar_->Open();
  Type("ruby");
  EXPECT_EQ(bar_->Status(), "1 match in Gems");
  lists_[0]->SetText("Ruby\r\nruby\r\nRUBY");
  // The count follows once the window has run its events.
  EXPECT_TRUE(QTest::qWaitFor([this] { return bar_->Status() == "3 matches in Gems"; }))
      << bar_->Status().toStdString();
  QTest::keyClick(bar_->findChild<QLineEdit*>("FindText"), Qt::Key_Escape);
  EXPECT_FALSE(bar_->isVisible());
  EXPECT_TRUE(lists_[0]->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(FindBarTest, TypingInAllListsOfALargePressNeverWaitsForTheCount) {
  // Lists as long as those of a large press: 200 megabytes of lines, a few of them matches.
  {
    const std::string line = "Fairly good, fairly large Carbuncle = 4000 gold pieces\r\n";
    std::string text;
    text.reserve(50'000'000);
    while (text.size() + line.size() < 50'000'000) text += line;
    text += "Tristal's Ring of Protection +2";
    for (ListBox* list : lists_) list->SetText(text);
  }
  // How long one count of every list takes.
  QElapsedTimer count;
  count.start();
  std::size_t expected = 0;
  const TextSearch search("Tristal");
  for (ListBox* list : lists_) expected += search.Count(list->View());
  const qint64 one_count = count.elapsed();
  ASSERT_EQ(expected, 4u);

  bar_->Open();
  QElapsedTimer typing;
  typing.start();
  Type("Tristal");
  // Seven keys, each taking no more than a short step of counting: far less than one count.
  EXPECT_LT(typing.elapsed(), one_count / 2) << "one count takes " << one_count << " ms";
  EXPECT_EQ(bar_->findChild<QLineEdit*>("FindText")->text(), "Tristal");
  EXPECT_TRUE(bar_->Counting());
  EXPECT_TRUE(bar_->Status().startsWith("Counting matches in all lists"))
      << bar_->Status().toStdString();
  // The count goes on between the window's events and ends with every match.
  EXPECT_TRUE(QTest::qWaitFor([this] { return !bar_->Counting(); }, 60'000));
  EXPECT_EQ(bar_->Status(), "4 matches in all lists");
  bar_->FindNext();
  EXPECT_EQ(bar_->Status(), "1 of 4 matches in all lists");
}

}  // namespace
}  // namespace hoard::gui
