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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <sstream>
#include <string>
#include <vector>

#include "core/press.h"
#include "gui/main_form.h"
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

constexpr std::uint64_t kSeed = 7;
constexpr int kTypeH = 'H' - 'A';

Press RolledH2() {
  PressState state;
  state.quantities[kTypeH] = 2;
  return RollPress(kSeed, state, Records::kKept);
}

// The shares section of hoard-cli's text for seed 7 and H=2 with the shares and switches.
std::string CliSplit(const std::vector<std::string>& shares_arguments) {
  std::vector<std::string> arguments{"--seed", std::to_string(kSeed)};
  arguments.insert(arguments.end(), shares_arguments.begin(), shares_arguments.end());
  arguments.push_back("H=2");
  const std::string text = testing::HoardCliOutput(arguments);
  const std::size_t start = text.find("Shares:\n");
  EXPECT_NE(start, std::string::npos) << text;
  return start == std::string::npos ? std::string() : text.substr(start);
}

// Every test starts without a remembered party, and remembers in a folder of its own.
class PartyDialogTest : public ::testing::Test {
 protected:
  PartyDialogTest() {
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
    if (widget == nullptr) throw std::runtime_error(std::string("no widget ") + name);
    return widget;
  }

  static void ShowActive(QWidget& dialog) {
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  }

  // The split's text once the split of the party as it stands has been worked out.
  static std::string SplitOnceDone(const PartyDialog& dialog) {
    EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.Splitting(); }, 60'000));
    return dialog.SplitText().toStdString();
  }

  // Tabs from the focus to the control called name, as a user without a mouse does.
  static void TabTo(const QWidget& dialog, const char* name) {
    auto* control = Find<QWidget>(dialog, name);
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
  EXPECT_EQ(QApplication::focusWidget(), table);
  // The first key opens the name's editor, which takes the rest.
  QTest::keyClick(table, 'T');
  QTest::keyClicks(QApplication::focusWidget(), "orch");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([table] { return QApplication::focusWidget() == table; }));
  QTest::keyClick(table, Qt::Key_Right);
  QTest::keyClick(table, Qt::Key_F2);
  auto* choice = qobject_cast<QComboBox*>(QApplication::focusWidget());
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(choice->currentText(), "1");
  QTest::keyClick(choice, Qt::Key_Up);
  QTest::keyClick(choice, Qt::Key_Return);
  // The editor hands its choice to the table once the events have run.
  ASSERT_TRUE(QTest::qWaitFor([table] { return QApplication::focusWidget() == table; }));
  EXPECT_EQ(dialog.Shares(), (std::vector<Share>{{"Aldo", 2}, {"Brin", 2}, {"Torch", 1}}));
  EXPECT_EQ(SplitOnceDone(dialog), CliSplit({"--shares", "Aldo,Brin,Torch=0.5"}));

  PressByKeyboard(dialog, "MakeChange");
  EXPECT_TRUE(Find<QCheckBox>(dialog, "MakeChange")->isChecked());
  EXPECT_EQ(SplitOnceDone(dialog),
            CliSplit({"--shares", "Aldo,Brin,Torch=0.5", "--make-change"}));

  // Torch moves to the top, then Brin, now third, is removed.
  PressByKeyboard(dialog, "MoveShareUp");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(dialog.Shares().front().name, "Torch");
  TabTo(dialog, "Shares");
  QTest::keyClick(table, Qt::Key_Down);
  QTest::keyClick(table, Qt::Key_Down);
  PressByKeyboard(dialog, "RemoveShare");
  EXPECT_EQ(dialog.Shares(), (std::vector<Share>{{"Torch", 1}, {"Aldo", 2}}));
  PressByKeyboard(dialog, "SellValuables");
  EXPECT_EQ(SplitOnceDone(dialog),
            CliSplit({"--shares", "Torch=0.5,Aldo", "--make-change", "--sell-valuables"}));

  PressByKeyboard(dialog, "CopySplit");
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), SplitOnceDone(dialog));
}

TEST_F(PartyDialogTest, APartyThatCannotShareIsRefusedAtTheTableWithNoSplit) {
  RememberParty("Aldo,Brin");
  PartyDialog dialog(RolledH2());
  ShowActive(dialog);
  auto* table = Find<QTableWidget>(dialog, "Shares");
  auto* problem = Find<QLabel>(dialog, "SharesProblem");
  EXPECT_FALSE(problem->isVisible());
  const std::vector<std::string> names{"Aldo", " ", "12", "Brin,Cass", "Brin=2"};
  for (const std::string& name : names) {
    table->item(1, 0)->setText(QString::fromStdString(name));
    std::vector<Share> shares{{"Aldo", 2}, {std::string(TrimmedName(name)), 2}};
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
    table->item(3, 1)->setData(Qt::UserRole, 3);
    Find<QCheckBox>(first, "SellValuables")->setChecked(true);
  }
  QSettings settings;
  EXPECT_EQ(settings.value(QLatin1String(kPartySpecKey)).toString(),
            "Aldo,Share 2,Share 3,Share 4=1.5");
  EXPECT_EQ(settings.value(QLatin1String(kSellValuablesKey)).toBool(), true);
  EXPECT_EQ(settings.value(QLatin1String(kMakeChangeKey)).toBool(), false);
  PartyDialog next(RolledH2());
  EXPECT_EQ(next.Shares(),
            (std::vector<Share>{{"Aldo", 2}, {"Share 2", 2}, {"Share 3", 2}, {"Share 4", 3}}));
  EXPECT_TRUE(Find<QCheckBox>(next, "SellValuables")->isChecked());
  EXPECT_FALSE(Find<QCheckBox>(next, "MakeChange")->isChecked());
}

TEST_F(PartyDialogTest, NamesEveryControlForAssistiveTechnology) {
  PartyDialog dialog(RolledH2());
  ShowActive(dialog);
  auto* table = Find<QTableWidget>(dialog, "Shares");
  table->setCurrentCell(0, 1);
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
  EXPECT_GE(named, 11);
}

TEST_F(PartyDialogTest, SavesTheSplitAsTextMarkdownAndCsvAtomically) {
  RememberParty("Aldo,Torch=0.5");
  const Press press = RolledH2();
  PartyDialog dialog(press);
  ShowActive(dialog);
  SplitOnceDone(dialog);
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
      files->findChild<QLineEdit*>("fileNameEdit")->setText(path);
      static_cast<QDialog*>(files)->accept();
    });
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
  EXPECT_EQ(shown.toStdString(), CliSplit({"--shares", "4"}));
}

}  // namespace
}  // namespace gui
}  // namespace hoard
