/*
 * Drives PartyDialog through real key events, clicks and menu actions, and compares what it shows,
 * copies, saves and remembers with the text hoard-cli writes for the same seed, quantities and
 * shares. The press rolled here and the arguments given to hoard-cli describe one hoard, so whole
 * texts can be compared. A remembered party has to be stored before a dialog is built, because the
 * constructor reads the settings. A split ends on a work thread and reaches the dialog through the
 * event loop, so checks of its result first wait with SplitOnceDone. A modal dialog holds up the
 * code that opens it, so what is to be done in it is set up before the action that opens it.
 */
#include "gui/party_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <future>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/press.h"
#include "gui/main_form.h"
#include "gui/open_press_file.h"
#include "gui/save_press.h"
#include "gui/testing/message_box_answers.h"
#include "gui/testing/next_dialog.h"
#include "gui/testing/run_program.h"
#include "output/writers.h"

namespace hoard {

// A share as a failing test names it: "Torch=0.5".
static void PrintTo(const Share& share, std::ostream* out) {
  *out << share.name << '=' << PortionText(share.halves);
}

namespace gui {
namespace {

// The coins, valuables and line prefixes written out below, such as 52 valuables for Aldo, belong
// to this seed with H=2. Another seed needs new figures there.
constexpr std::uint64_t kSeed = 7;
// The quantities are indexed by letter from A at 0, so H is at 7.
constexpr int kTypeH = 'H' - 'A';

Press RolledH2() {
  PressState state;
  state.quantities[kTypeH] = 2;
  // The records are kept because the dialog names a share's valuables from them; the test of a
  // press without records drops them itself.
  return RollPress(kSeed, state, Records::kKept);
}

// The shares section of hoard-cli's text for seed 7 and H=2 with the shares and switches.
std::string CliSplit(const std::vector<std::string>& shares_arguments) {
  // For {"--shares", "Aldo,Brin"} the arguments become --seed 7 --shares Aldo,Brin H=2, the same
  // hoard as RolledH2.
  std::vector<std::string> arguments{"--seed", std::to_string(kSeed)};
  arguments.insert(arguments.end(), shares_arguments.begin(), shares_arguments.end());
  arguments.push_back("H=2");
  const std::string text = testing::HoardCliOutput(arguments);
  // Everything from this heading to the end of the output is compared, so whatever hoard-cli
  // writes after the shares has to be in the dialog's text too. Without the heading the test fails
  // and shows the whole output, and the empty string returned keeps substr from throwing on npos.
  const std::size_t start = text.find("Shares:\n");
  EXPECT_NE(start, std::string::npos) << text;
  return start == std::string::npos ? std::string() : text.substr(start);
}

// The lines of text from the one after the line starting with from up to the one before the next
// line starting with to (to "\n": up to the end), each without its first indent characters.
std::vector<std::string> LinesBetween(const std::string& text, const std::string& from,
                                      const std::string& to, std::size_t indent) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  bool within = false;
  while (std::getline(in, line)) {
    // The order of the three checks leaves out both boundary lines: the end is looked for before a
    // line is kept, and the start only after. A line read by getline holds no newline, so a to of
    // "\n" matches nothing and the lines run to the end. A kept line shorter than indent would
    // make substr throw.
    if (within && line.rfind(to, 0) == 0) break;
    if (within) lines.push_back(line.substr(indent));
    if (line.rfind(from, 0) == 0) within = true;
  }
  return lines;
}

// The texts of row's columns.
std::vector<std::string> TextsOf(const QTreeWidgetItem& row) {
  std::vector<std::string> texts;
  texts.reserve(static_cast<std::size_t>(row.columnCount()));
  for (int column = 0; column < row.columnCount(); ++column) {
    texts.push_back(row.text(column).toStdString());
  }
  return texts;
}

// Runs act on the modal dialog that opens next, in whatever event loop opens it: a dialog
// opened once a press is rolled opens from within the loop that waits for the press.
void WhenADialogOpens(std::function<void(QWidget*)> act) {
  // The timer belongs to the application, so it goes on firing in nested event loops after this
  // function has returned.
  auto* poll = new QTimer(qApp);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, act = std::move(act)] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog == nullptr) return;
    poll->deleteLater();
    // The timer stops before act runs, since act may itself run the event loop, as SplitOnceDone
    // does, and a further tick would then find the same dialog and act on it twice.
    poll->stop();
    act(dialog);
  });
  poll->start(10);
}

// Every test starts without a remembered party, and remembers in a folder of its own.
class PartyDialogTest : public ::testing::Test {
 protected:
  PartyDialogTest() {
    // setPath holds only for QSettings objects made after it, so it comes before the first one is
    // made to be cleared. The folder is a member and so exists by the time this body runs.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_folder_.path());
    QSettings().clear();
  }
  ~PartyDialogTest() override { QSettings().clear(); }

  static void RememberParty(const char* spec) {
    QSettings().setValue(QLatin1String(kPartySpecKey), QString::fromLatin1(spec));
  }

  template <typename Widget>
  static Widget* Find(const QWidget& dialog, const char* name) {
    auto* widget = dialog.findChild<Widget*>(QLatin1String(name));
    // Both the type and the object name have to match. Throwing ends the test with the missing
    // name in its report, where a null pointer would crash it at the first use.
    if (widget == nullptr) throw std::runtime_error(std::string("no widget ") + name);
    return widget;
  }

  static void ShowActive(QWidget& dialog) {
    dialog.show();
    dialog.activateWindow();
    // Without an active window QApplication::focusWidget() is null, and the keys of these tests
    // are sent to that widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  }

  // The split's text once the split of the party as it stands has been worked out.
  static std::string SplitOnceDone(const PartyDialog& dialog) {
    // The wait has to run events, because FinishSplit is queued to this thread. When the party
    // changed during a split, FinishSplit starts the next one before it returns, so Splitting() is
    // not seen as false between the two and the text is that of the last party. For a party that
    // cannot share the text is empty.
    EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.Splitting(); }, 60'000));
    return dialog.SplitText().toStdString();
  }

  // Tabs from the focus to the control called name, as a user without a mouse does.
  static void TabTo(const QWidget& dialog, const char* name) {
    auto* control = Find<QWidget>(dialog, name);
    // The dialog has twelve stops for Tab, so 30 presses go round more than twice before the
    // control counts as unreachable. Tab skips a disabled control, so Copy and Save are reached
    // only once the split is done.
    for (int tabs = 0; tabs < 30 && QApplication::focusWidget() != control; ++tabs) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), control)
        << name << " is not reached by Tab, stuck at "
        << QApplication::focusWidget()->metaObject()->className() << ' '
        << QApplication::focusWidget()->objectName().toStdString();
  }

  // Tabs to the control called name and presses Space on it.
  static void PressByKeyboard(const QWidget& dialog, const char* name) {
    TabTo(dialog, name);
    QTest::keyClick(Find<QWidget>(dialog, name), Qt::Key_Space);
  }

  QTemporaryDir settings_folder_;
  testing::MessageBoxAnswers messages_;
};

TEST_F(PartyDialogTest, ByKeyboardAShareIsAddedNamedAndGivenAPortionAndTheSplitFollows) {
  RememberParty("Aldo,Brin");
  PartyDialog dialog(RolledH2());
  ShowActive(dialog);
  auto* table = Find<QTableWidget>(dialog, "Shares");

  PressByKeyboard(dialog, "AddShare");
  ASSERT_EQ(table->rowCount(), 3);
  // AddShare makes the new row's name the current cell and gives the table the focus, so the user
  // can type a name at once.
  EXPECT_EQ(QApplication::focusWidget(), table);
  // The first key opens the name's editor, which takes the rest.
  QTest::keyClick(table, 'T');
  QTest::keyClicks(QApplication::focusWidget(), "orch");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  // Return closes the editor, but the focus comes back only once events have run; a key sent
  // earlier would miss the table.
  ASSERT_TRUE(QTest::qWaitFor([table] { return QApplication::focusWidget() == table; }));
  QTest::keyClick(table, Qt::Key_Right);
  QTest::keyClick(table, Qt::Key_F2);
  auto* choice = qobject_cast<QComboBox*>(QApplication::focusWidget());
  ASSERT_NE(choice, nullptr);
  // The list starts at one half, so portion 1 (2 halves) is its second entry and one press of Up
  // chooses 0.5.
  EXPECT_EQ(choice->currentText(), "1");
  QTest::keyClick(choice, Qt::Key_Up);
  QTest::keyClick(choice, Qt::Key_Return);
  // The editor hands its choice to the table once the events have run.
  ASSERT_TRUE(QTest::qWaitFor([table] { return QApplication::focusWidget() == table; }));
  // Portions are counted in halves here: 2 is a portion of 1, and 1 is a portion of 0.5.
  EXPECT_EQ(dialog.Shares(), (std::vector<Share>{{"Aldo", 2}, {"Brin", 2}, {"Torch", 1}}));
  EXPECT_EQ(SplitOnceDone(dialog), CliSplit({"--shares", "Aldo,Brin,Torch=0.5"}));

  PressByKeyboard(dialog, "MakeChange");
  EXPECT_TRUE(Find<QCheckBox>(dialog, "MakeChange")->isChecked());
  EXPECT_EQ(SplitOnceDone(dialog), CliSplit({"--shares", "Aldo,Brin,Torch=0.5", "--make-change"}));

  // Torch moves to the top, then Brin, now third, is removed.
  PressByKeyboard(dialog, "MoveShareUp");
  // Moving a share leaves the focus on the button and the current row on the share, so a second
  // Space takes Torch on from row 1 to row 0.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(dialog.Shares().front().name, "Torch");
  TabTo(dialog, "Shares");
  // The current row is still Torch's, at 0, so two steps down reach Brin at 2.
  QTest::keyClick(table, Qt::Key_Down);
  QTest::keyClick(table, Qt::Key_Down);
  PressByKeyboard(dialog, "RemoveShare");
  EXPECT_EQ(dialog.Shares(), (std::vector<Share>{{"Torch", 1}, {"Aldo", 2}}));
  PressByKeyboard(dialog, "SellValuables");
  EXPECT_EQ(SplitOnceDone(dialog),
            CliSplit({"--shares", "Torch=0.5,Aldo", "--make-change", "--sell-valuables"}));

  // The wait just before matters: Copy is disabled while a split runs, and Tab would pass it by.
  PressByKeyboard(dialog, "CopySplit");
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), SplitOnceDone(dialog));
}

TEST_F(PartyDialogTest, ShowsEachShareAsARowThatOpensToItsValuablesAndTheMagicItemsBelow) {
  RememberParty("Aldo,Torch=0.5");
  PartyDialog dialog(RolledH2());
  ShowActive(dialog);
  const std::string text = SplitOnceDone(dialog);
  ASSERT_EQ(text, CliSplit({"--shares", "Aldo,Torch=0.5"}));
  auto* split = Find<QTreeWidget>(dialog, "Split");
  EXPECT_EQ(
      TextsOf(*split->headerItem()),
      (std::vector<std::string>{"Share", "Portion", "cp", "sp", "ep", "gp", "pp", "Valuables",
                                "Valuables (gp)", "Value (gp)", "Experience", "Weight (cn)"}));
  // The numbers of hoard-cli's text for the same press and party.
  ASSERT_EQ(split->topLevelItemCount(), 3);
  // The shares hold 2 and 1 of 3 halves. Of 10000 cp Aldo gets 6666 and Torch 3333, with 1 left
  // over; of 30000 pp they get 20000 and 10000, with none left. Aldo's value is 119041 gp of
  // valuables and 134799.46 gp of coins, together 253840.46. Aldo's weight is 120665 coins and 52
  // valuables, together 120717.
  EXPECT_EQ(TextsOf(*split->topLevelItem(0)),
            (std::vector<std::string>{"Aldo", "1", "6666", "47333", "33333", "13333", "20000", "52",
                                      "119041", "253840.46", "253843", "120717"}));
  EXPECT_EQ(TextsOf(*split->topLevelItem(1)),
            (std::vector<std::string>{"Torch", "0.5", "3333", "23666", "16666", "6666", "10000",
                                      "25", "59524", "126922.93", "126921", "60356"}));
  // The leftover's experience is the points lost to rounding.
  EXPECT_EQ(TextsOf(*split->topLevelItem(2)),
            (std::vector<std::string>{"Leftover", "", "1", "1", "1", "1", "0", "", "", "1.61", "1",
                                      "4"}));
  // ShowSplit asks for the opening mark only on a share that holds valuables, and the leftover is
  // not a share.
  EXPECT_EQ(split->topLevelItem(2)->childIndicatorPolicy(),
            QTreeWidgetItem::DontShowIndicatorWhenChildless);

  // By keyboard, Torch's row opens to its valuables, a line each as the text lists them.
  TabTo(dialog, "Split");
  // With no earlier current row ShowSplit falls back to the first, so the arrow keys have a row to
  // start from.
  ASSERT_EQ(split->currentItem(), split->topLevelItem(0));
  QTest::keyClick(split, Qt::Key_Down);
  ASSERT_EQ(split->currentItem(), split->topLevelItem(1));
  QTest::keyClick(split, Qt::Key_Right);
  QTreeWidgetItem* torch = split->topLevelItem(1);
  // The valuables are added while the row expands, in the handler of itemExpanded, so they can be
  // read at once without waiting.
  ASSERT_TRUE(torch->isExpanded());
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(torch->childCount()));
  for (int i = 0; i < torch->childCount(); ++i) {
    lines.push_back(torch->child(i)->text(0).toStdString());
  }
  // The count picks the share: Torch's heading says 25 and Aldo's 52. The end prefix has its colon
  // so that it cannot match a "Valuables" line.
  EXPECT_EQ(lines, LinesBetween(text, "  Valuables: 25", "  Value:", 4));
  // A line reads whole across the columns of numbers.
  EXPECT_TRUE(torch->child(4)->isFirstColumnSpanned());

  // The notes are the text's, from the experience to the weight.
  const std::vector<std::string> after = LinesBetween(text, "Leftover:", "\n", 0);
  EXPECT_EQ(Find<QLabel>(dialog, "SplitNotes")->text().toStdString(), after[0] + "\n" + after[1]);
  auto* magic = Find<QListView>(dialog, "MagicItems");
  std::vector<std::string> items;
  for (int row = 0; row < magic->model()->rowCount(); ++row) {
    items.push_back(magic->model()->index(row, 0).data().toString().toStdString());
  }
  EXPECT_EQ(items, LinesBetween(text, "Magic items, in no share:", "\n", 2));

  // Sold, the valuables are in no share's row and none opens.
  PressByKeyboard(dialog, "SellValuables");
  // Showing the new split clears the tree and deletes its old rows, torch among them, so rows are
  // fetched afresh from here on.
  SplitOnceDone(dialog);
  // Column 7, counted from Share at 0, is the number of valuables.
  EXPECT_EQ(split->topLevelItem(0)->text(7), "0");
  EXPECT_EQ(split->topLevelItem(0)->childIndicatorPolicy(),
            QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

TEST_F(PartyDialogTest, APressWithoutItsRecordsIsSplitAndOpensAsItsFieldsShowIt) {
  RememberParty("Aldo,Torch=0.5");
  Press press = RolledH2();
  // The dialog now has to read the records back from the result fields on the work thread and name
  // the valuables from those. For this press that gives the same text as the kept records.
  press.records.reset();
  PartyDialog dialog(press);
  ShowActive(dialog);
  const std::string text = SplitOnceDone(dialog);
  EXPECT_EQ(text, CliSplit({"--shares", "Aldo,Torch=0.5"}));
  QTreeWidgetItem* aldo = Find<QTreeWidget>(dialog, "Split")->topLevelItem(0);
  aldo->setExpanded(true);
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(aldo->childCount()));
  for (int i = 0; i < aldo->childCount(); ++i) {
    lines.push_back(aldo->child(i)->text(0).toStdString());
  }
  EXPECT_EQ(lines, LinesBetween(text, "  Valuables: 52", "  Value:", 4));
}

TEST_F(PartyDialogTest, TheSharesTableAddsRemovesAndMovesSharesByItsOwnKeys) {
  RememberParty("Aldo,Brin");
  PartyDialog dialog(RolledH2());
  ShowActive(dialog);
  auto* table = Find<QTableWidget>(dialog, "Shares");
  TabTo(dialog, "Shares");
  QTest::keyClick(table, Qt::Key_Insert);
  // The number tried first is the count of shares plus one, so a party of two gets "Share 3", with
  // a portion of 1.
  EXPECT_EQ(dialog.Shares(), (std::vector<Share>{{"Aldo", 2}, {"Brin", 2}, {"Share 3", 2}}));
  EXPECT_EQ(table->currentRow(), 2);
  QTest::keyClick(table, Qt::Key_Up, Qt::ControlModifier);
  QTest::keyClick(table, Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(dialog.Shares().front().name, "Share 3");
  // At the top, up does nothing; down moves it back one.
  QTest::keyClick(table, Qt::Key_Up, Qt::ControlModifier);
  QTest::keyClick(table, Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(dialog.Shares(), (std::vector<Share>{{"Aldo", 2}, {"Share 3", 2}, {"Brin", 2}}));
  EXPECT_EQ(SplitOnceDone(dialog), CliSplit({"--shares", "Aldo,Share 3,Brin"}));

  // In a name's editor Delete is the editor's, not the table's.
  QTest::keyClick(table, Qt::Key_F2);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  // The editor opens with its text selected, so Home is needed to put the cursor before the first
  // letter. Delete then takes only the S, and "Share 3" becomes "hare 3".
  QTest::keyClick(editor, Qt::Key_Home);
  QTest::keyClick(editor, Qt::Key_Delete);
  QTest::keyClick(editor, Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([table] { return QApplication::focusWidget() == table; }));
  EXPECT_EQ(dialog.Shares(), (std::vector<Share>{{"Aldo", 2}, {"hare 3", 2}, {"Brin", 2}}));
  // With the focus back on the table the same key removes the current row, the one just renamed.
  QTest::keyClick(table, Qt::Key_Delete);
  EXPECT_EQ(dialog.Shares(), (std::vector<Share>{{"Aldo", 2}, {"Brin", 2}}));
  EXPECT_EQ(SplitOnceDone(dialog), CliSplit({"--shares", "Aldo,Brin"}));
}

TEST_F(PartyDialogTest, SplitsOnAThreadOfItsOwnAndStaysResponsiveMeanwhile) {
  RememberParty("Aldo,Brin");
  std::promise<void> release;
  // Every split waits on this one future. Once the promise is set, the first goes on and later
  // ones pass straight through.
  const std::shared_future<void> released = release.get_future().share();
  std::mutex guard;
  std::vector<std::vector<Share>> asked;
  bool on_this_thread = false;
  const Qt::HANDLE window_thread = QThread::currentThreadId();
  const auto slow_split = [&](const Press& press, const std::vector<Share>& shares,
                              SplitOptions options) {
    {
      // The lock covers what the work thread writes and this thread reads at the end. It is let go
      // before the wait, so that it is not held while the split stands still.
      const std::lock_guard<std::mutex> lock(guard);
      asked.push_back(shares);
      on_this_thread = on_this_thread || QThread::currentThreadId() == window_thread;
    }
    released.wait();
    return output::SplitPress(press, shares, options);
  };
  // From here until the promise is set a split is held back, and the dialog's destructor would
  // wait for it. The checks in between are therefore EXPECT, which carry on after a failure.
  PartyDialog dialog(RolledH2(), std::nullopt, nullptr, slow_split);
  ShowActive(dialog);
  auto* progress = Find<QProgressBar>(dialog, "Splitting");
  EXPECT_TRUE(dialog.Splitting());
  // Shown once the split has taken a moment.
  EXPECT_TRUE(QTest::qWaitFor([progress] { return progress->isVisible(); }));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(progress)->text(QAccessible::Name),
            "Splitting the hoard");
  EXPECT_FALSE(Find<QPushButton>(dialog, "CopySplit")->isEnabled());
  EXPECT_EQ(dialog.SplitText(), "");
  // The party changes twice while the first split runs: only the last is split next.
  auto* table = Find<QTableWidget>(dialog, "Shares");
  // Each setText runs SplitAgain at once. It stores the party and, as a split is running, only
  // sets a flag. Two changes set the same flag, so one more split follows, with the names as they
  // then stand: Dara is split and Cass is not.
  table->item(1, 0)->setText("Cass");
  table->item(1, 0)->setText("Dara");
  // The party is stored when it changes, before its split starts, so the settings already hold
  // Dara while the first split is still waiting.
  EXPECT_EQ(QSettings().value(QLatin1String(kPartySpecKey)).toString(), "Aldo,Dara");
  release.set_value();
  EXPECT_EQ(SplitOnceDone(dialog), CliSplit({"--shares", "Aldo,Dara"}));
  EXPECT_FALSE(progress->isVisible());
  EXPECT_TRUE(Find<QPushButton>(dialog, "CopySplit")->isEnabled());
  const std::lock_guard<std::mutex> lock(guard);
  EXPECT_EQ(asked, (std::vector<std::vector<Share>>{{{"Aldo", 2}, {"Brin", 2}},
                                                    {{"Aldo", 2}, {"Dara", 2}}}));
  EXPECT_FALSE(on_this_thread);
}

TEST_F(PartyDialogTest, ClosedWhileSplittingWaitsForTheSplitAndShowsNothingAfter) {
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future().share();
  // Set on the work thread as the last act of the split. It can be true right after the block only
  // if the destructor waited for that thread.
  std::atomic<bool> done{false};
  {
    PartyDialog dialog(
        RolledH2(), std::nullopt, nullptr,
        [&](const Press& press, const std::vector<Share>& shares, SplitOptions options) {
          released.wait();
          HoardSplit split = output::SplitPress(press, shares, options);
          done = true;
          return split;
        });
    ASSERT_TRUE(dialog.Splitting());
    // This thread is about to stand still in the dialog's destructor, so another one has to let
    // the split go on. The pause makes it likely that the destructor is already waiting by then.
    std::thread later([&release] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      release.set_value();
    });
    later.detach();
  }
  EXPECT_TRUE(done);
  // What the thread posted to the dialog went with it.
  QTest::qWait(20);
}

TEST_F(PartyDialogTest, APressFileKeepsThePartyAndOpenShowsItsSplitAgain) {
  MainForm form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  PressState state;
  state.quantities[kTypeH] = 2;
  form.ShowInputs(state);
  form.RollWithSeed(kSeed);
  ASSERT_TRUE(QTest::qWaitFor([&form] { return !form.PressRunning(); }, 60'000));
  QTemporaryDir folder;
  const auto save_as = [&form](const QString& path) {
    // Set up before the action is triggered, since trigger() returns only when the file dialog has
    // closed.
    testing::OnNextDialog([path](QWidget* opened) {
      auto* files = qobject_cast<QFileDialog*>(opened);
      ASSERT_NE(files, nullptr);
      for (const QString& offered : files->nameFilters()) {
        if (offered.startsWith("Hoard press")) files->selectNameFilter(offered);
      }
      files->findChild<QLineEdit*>("fileNameEdit")->setText(path);
      // QFileDialog makes accept() protected, while in QDialog it is public, hence the cast.
      static_cast<QDialog*>(files)->accept();
    });
    form.findChild<QAction*>("SaveAs")->trigger();
  };
  // Not shared yet: the press file is as before there were parties.
  const QString unshared = folder.filePath("unshared.hoard.json");
  save_as(unshared);
  const auto before = OpenPressAndParty(unshared);
  ASSERT_TRUE(std::holds_alternative<output::PressFile>(before));
  EXPECT_FALSE(std::get<output::PressFile>(before).party.has_value());

  RememberParty("Aldo,Torch=0.5");
  testing::OnNextDialog([](QWidget* opened) {
    auto* party = qobject_cast<PartyDialog*>(opened);
    ASSERT_NE(party, nullptr);
    // The switch starts a new split and makes the party, with its change, the one that
    // SharedParty() returns. ShareAmongParty hands that to the form when the dialog closes, even
    // by reject().
    party->findChild<QCheckBox*>("MakeChange")->setChecked(true);
    SplitOnceDone(*party);
    party->reject();
  });
  form.findChild<QAction*>("ShareAmongParty")->trigger();
  ASSERT_TRUE(form.party().has_value());
  const QString shared = folder.filePath("shared.hoard.json");
  save_as(shared);
  const auto kept = OpenPressAndParty(shared);
  ASSERT_TRUE(std::holds_alternative<output::PressFile>(kept));
  const std::optional<output::StoredParty>& party = std::get<output::PressFile>(kept).party;
  ASSERT_TRUE(party.has_value());
  EXPECT_EQ(party->shares, (std::vector<Share>{{"Aldo", 2}, {"Torch", 1}}));
  EXPECT_TRUE(party->options.make_change);
  EXPECT_FALSE(party->options.sell_valuables);

  // Another press has no party; the remembered one is another.
  RememberParty("3");
  // Three shares without change are now remembered, so a dialog that used the settings instead of
  // the file's party would fail the checks on Aldo, Torch and make_change.
  QSettings().setValue(QLatin1String(kMakeChangeKey), false);
  form.RollWithSeed(kSeed + 1);
  ASSERT_TRUE(QTest::qWaitFor([&form] { return !form.PressRunning(); }, 60'000));
  EXPECT_FALSE(form.party().has_value());

  // Opened, the file without a party opens no dialog; the one with a party shows its split.
  OpenPressFileAt(form, unshared);
  ASSERT_TRUE(QTest::qWaitFor([&form] { return !form.PressRunning(); }, 60'000));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_FALSE(form.party().has_value());
  // The handler fills these by reference. shown_split stays empty until the dialog has shown a
  // split, which is what the wait below looks for.
  std::vector<Share> shown_shares;
  std::string shown_split;
  bool make_change = false;
  WhenADialogOpens([&](QWidget* opened) {
    auto* dialog = qobject_cast<PartyDialog*>(opened);
    ASSERT_NE(dialog, nullptr);
    shown_shares = dialog->Shares();
    make_change = dialog->findChild<QCheckBox*>("MakeChange")->isChecked();
    shown_split = SplitOnceDone(*dialog);
    dialog->reject();
  });
  OpenPressFileAt(form, shared);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !shown_split.empty(); }, 60'000));
  EXPECT_EQ(shown_shares, (std::vector<Share>{{"Aldo", 2}, {"Torch", 1}}));
  EXPECT_TRUE(make_change);
  EXPECT_EQ(shown_split, CliSplit({"--shares", "Aldo,Torch=0.5", "--make-change"}));
  ASSERT_TRUE(form.party().has_value());
  EXPECT_EQ(form.party()->shares, party->shares);
}

TEST_F(PartyDialogTest, APartyThatCannotShareIsRefusedAtTheTableWithNoSplit) {
  RememberParty("Aldo,Brin");
  PartyDialog dialog(RolledH2());
  ShowActive(dialog);
  auto* table = Find<QTableWidget>(dialog, "Shares");
  auto* problem = Find<QLabel>(dialog, "SharesProblem");
  EXPECT_FALSE(problem->isVisible());
  // "Aldo" repeats the first share's name and the blank is trimmed to nothing. The others clash
  // with the spec the party is stored as, where a number alone counts shares, a comma parts them
  // and an equals sign gives a portion.
  const std::vector<std::string> names{"Aldo", " ", "12", "Brin,Cass", "Brin=2"};
  for (const std::string& name : names) {
    table->item(1, 0)->setText(QString::fromStdString(name));
    std::vector<Share> shares{{"Aldo", 2}, {std::string(TrimmedName(name)), 2}};
    // The expected sentence comes from the same function the dialog asks, so this checks that it
    // is shown and not how it is worded.
    const std::optional<std::string> expected = SharesProblem(shares);
    ASSERT_TRUE(expected) << name;
    EXPECT_TRUE(problem->isVisible()) << name;
    EXPECT_EQ(problem->text().toStdString(), *expected);
    EXPECT_EQ(dialog.SplitText(), "") << name;
    EXPECT_FALSE(Find<QPushButton>(dialog, "CopySplit")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(dialog, "SaveSplit")->isEnabled());
  }
  // The party that could share is the one remembered.
  EXPECT_EQ(QSettings().value(QLatin1String(kPartySpecKey)).toString(), "Aldo,Brin");
  // With no share left, none can share either.
  table->setCurrentCell(0, 0);
  // After the first click the remaining row becomes current, so the second click removes that one.
  Find<QPushButton>(dialog, "RemoveShare")->click();
  Find<QPushButton>(dialog, "RemoveShare")->click();
  EXPECT_EQ(table->rowCount(), 0);
  EXPECT_TRUE(problem->isVisible());
  EXPECT_EQ(problem->text().toStdString(), SharesProblem({}).value());
  // A good name again splits again.
  Find<QPushButton>(dialog, "AddShare")->click();
  EXPECT_FALSE(problem->isVisible());
  EXPECT_EQ(SplitOnceDone(dialog), CliSplit({"--shares", "Share 1"}));
}

TEST_F(PartyDialogTest, ThePartyAndTheSwitchesAreRememberedForTheNextPressAndStart) {
  {
    PartyDialog first(RolledH2());
    // A first start: four shares of portion 1.
    EXPECT_EQ(first.Shares().size(), 4U);
    EXPECT_EQ(SplitOnceDone(first), CliSplit({"--shares", "4"}));
    auto* table = Find<QTableWidget>(first, "Shares");
    table->item(0, 0)->setText("  Aldo ");
    // The table keeps a portion's halves in this role, and Shares() reads it rather than the
    // cell's text: 3 halves are stored as 1.5.
    table->item(3, 1)->setData(Qt::UserRole, 3);
    Find<QCheckBox>(first, "SellValuables")->setChecked(true);
  }
  QSettings settings;
  EXPECT_EQ(settings.value(QLatin1String(kPartySpecKey)).toString(),
            "Aldo,Share 2,Share 3,Share 4=1.5");
  EXPECT_EQ(settings.value(QLatin1String(kSellValuablesKey)).toBool(), true);
  EXPECT_EQ(settings.value(QLatin1String(kMakeChangeKey)).toBool(), false);
  PartyDialog next(RolledH2());
  // The constructor fills the table itself, so the shares can be checked without waiting for the
  // split.
  EXPECT_EQ(next.Shares(),
            (std::vector<Share>{{"Aldo", 2}, {"Share 2", 2}, {"Share 3", 2}, {"Share 4", 3}}));
  EXPECT_TRUE(Find<QCheckBox>(next, "SellValuables")->isChecked());
  EXPECT_FALSE(Find<QCheckBox>(next, "MakeChange")->isChecked());
}

TEST_F(PartyDialogTest, TabWalksEveryControlInReadingOrderAndBack) {
  PartyDialog dialog(RolledH2());
  ShowActive(dialog);
  // Copy and Save are disabled until the split is done, and the walk would miss them.
  SplitOnceDone(dialog);
  const std::vector<std::string> order{
      "Shares",        "AddShare", "RemoveShare", "MoveShareUp", "MoveShareDown", "MakeChange",
      "SellValuables", "Split",    "MagicItems",  "CopySplit",   "SaveSplit",     "Close"};
  Find<QWidget>(dialog, "Shares")->setFocus();
  std::vector<std::string> walked;
  // One step more than there are controls, so the walk also shows that Tab goes from Close round
  // to the table. Names are noted before each key here and after each key on the way back, which
  // makes the two lists mirror each other.
  for (std::size_t i = 0; i <= order.size(); ++i) {
    walked.push_back(QApplication::focusWidget()->objectName().toStdString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  std::vector<std::string> expected = order;
  expected.push_back("Shares");
  EXPECT_EQ(walked, expected);
  // The last Tab moved on to AddShare; Shift+Tab walks the same way back from there.
  std::vector<std::string> back;
  for (std::size_t i = 0; i <= order.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    back.push_back(QApplication::focusWidget()->objectName().toStdString());
  }
  EXPECT_EQ(back, std::vector<std::string>(expected.rbegin(), expected.rend()));
}

TEST_F(PartyDialogTest, NamesEveryControlForAssistiveTechnology) {
  PartyDialog dialog(RolledH2());
  ShowActive(dialog);
  auto* table = Find<QTableWidget>(dialog, "Shares");
  table->setCurrentCell(0, 1);
  // Opens the list of portions, which exists only during editing, so that its name is checked too.
  table->editItem(table->item(0, 1));
  ASSERT_NE(dialog.findChild<QComboBox*>("PortionChoice"), nullptr);
  int named = 0;
  for (QWidget* widget : dialog.findChildren<QWidget*>()) {
    if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisible()) continue;
    // The table's own scroll area and the editor's inner line stand for their owners.
    if (widget->parentWidget() != nullptr &&
        qobject_cast<QAbstractItemView*>(widget->parentWidget()->parentWidget()) != nullptr &&
        qobject_cast<QComboBox*>(widget) == nullptr) {
      continue;
    }
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(accessible, nullptr);
    EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
        << widget->metaObject()->className() << ' ' << widget->objectName().toStdString();
    ++named;
  }
  // A lower bound, so that the test cannot pass by skipping the controls it is meant to check.
  EXPECT_GE(named, 11);
}

TEST_F(PartyDialogTest, SavesTheSplitAsTextMarkdownAndCsvAtomically) {
  RememberParty("Aldo,Torch=0.5");
  const Press press = RolledH2();
  PartyDialog dialog(press);
  ShowActive(dialog);
  SplitOnceDone(dialog);
  // Worked out apart from the dialog, from the same press and the party remembered above, to give
  // the expected content of each file.
  const HoardSplit split = output::SplitPress(press, {{"Aldo", 2}, {"Torch", 1}}, {});
  QTemporaryDir folder;
  for (const auto format :
       {output::SplitFormat::kText, output::SplitFormat::kMarkdown, output::SplitFormat::kCsv}) {
    const std::string_view extension = output::ExtensionOf(format);
    const QString path =
        folder.filePath(QStringLiteral("split.") + QString::fromStdString(std::string(extension)));
    testing::OnNextDialog([path](QWidget* opened) {
      auto* files = qobject_cast<QFileDialog*>(opened);
      ASSERT_NE(files, nullptr);
      // No filter is chosen, so the form of each file has to follow from the extension in its
      // path.
      files->findChild<QLineEdit*>("fileNameEdit")->setText(path);
      static_cast<QDialog*>(files)->accept();
    });
    // The click returns after the file dialog has closed and the file is written, so it can be
    // read straight away. On a disabled button it would do nothing, hence the wait for the split
    // above.
    Find<QPushButton>(dialog, "SaveSplit")->click();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::ostringstream expected;
    output::WriteSplit(format, press, split, expected);
    EXPECT_EQ(file.readAll().toStdString(), expected.str()) << extension;
  }
  EXPECT_TRUE(messages_.boxes().empty());
  // A folder that is not there: a box says why, and nothing is left.
  const QString missing = folder.filePath("gone/split.txt");
  testing::OnNextDialog([missing](QWidget* opened) {
    auto* files = qobject_cast<QFileDialog*>(opened);
    ASSERT_NE(files, nullptr);
    files->findChild<QLineEdit*>("fileNameEdit")->setText(missing);
    static_cast<QDialog*>(files)->accept();
  });
  Find<QPushButton>(dialog, "SaveSplit")->click();
  EXPECT_TRUE(messages_.TakeOnlyText().startsWith("The file \"" + missing + "\" could not be"));
  EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(PartyDialogTest, TheEditMenuOpensItOnThePressRolledAndSaysToRollFirstBeforeOne) {
  MainForm form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  auto* entry = form.findChild<QAction*>("ShareAmongParty");
  ASSERT_NE(entry, nullptr);
  entry->trigger();
  EXPECT_TRUE(messages_.TakeOnlyText().contains("roll one with \"Roll Treasure\" first"));

  PressState state;
  state.quantities[kTypeH] = 2;
  form.ShowInputs(state);
  form.RollWithSeed(kSeed);
  ASSERT_TRUE(QTest::qWaitFor([&form] { return !form.PressRunning(); }, 60'000));
  QString shown;
  testing::OnNextDialog([&shown](QWidget* opened) {
    auto* party = qobject_cast<PartyDialog*>(opened);
    ASSERT_NE(party, nullptr);
    shown = QString::fromStdString(SplitOnceDone(*party));
    party->reject();
  });
  entry->trigger();
  // The settings are empty in this test, so the dialog starts with the four shares of a first
  // start.
  EXPECT_EQ(shown.toStdString(), CliSplit({"--shares", "4"}));
}

}  // namespace
}  // namespace gui
}  // namespace hoard
