/*
 * Drives the main window as a user does, by mouse, keyboard, menus, dialogs and the accessibility
 * interface, and checks what the window, the clipboard, the printer and saved files then hold. The
 * fixture owns the window, the message box answers and the recorders that stand in for printers.
 * Tests put their own roll function, prompt or printer factory into the window where a result has
 * to be known beforehand. A roll runs while the event loop goes on, so tests wait for its end
 * before they read its fields. Dialogs block the call that opens them, so their answer is set up
 * first.
 */
#include "gui/main_form.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QSplitterHandle>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <deque>
#include <fstream>
#include <latch>
#include <new>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <utility>

#include "core/field_comparison.h"
#include "core/press.h"
#include "gui/about_box.h"
#include "gui/find_bar.h"
#include "gui/list_box.h"
#include "gui/open_press_file.h"
#include "gui/press_status_bar.h"
#include "gui/print_options.h"
#include "gui/qt_printer.h"
#include "gui/quantity_control.h"
#include "gui/save_press.h"
#include "gui/testing/cups_scheduler.h"
#include "gui/testing/full_folder.h"
#include "gui/testing/message_box_answers.h"
#include "gui/testing/next_dialog.h"
#include "gui/testing/run_program.h"
#include "gui/testing/scroll_bar_point.h"
#include "output/writers.h"
#include "testing/decimal_comma_locale.h"
#include "testing/recording_printer.h"

namespace hoard::gui {
namespace {

using hoard::testing::PrinterProxy;
using hoard::testing::RecordingPrinter;

// Gives each test a fresh window that is already on the screen, with message boxes answered
// instead of shown. The members are destroyed in reverse order of their declaration, so messages_
// outlives the window.
class MainFormTest : public ::testing::Test {
 protected:
  // The window has to be on the screen before a test starts, since positions and clicks depend on
  // a finished layout. The check is an EXPECT because a constructor cannot hold googletest's
  // ASSERT macros, which return from the function.
  MainFormTest() {
    // A fixed size keeps the geometry that tests read independent of the window's own choice of
    // size.
    form_.resize(1280, 800);
    form_.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form_));
  }

  // The window's widget called name, never null: a missing one (a renamed widget) ends the test
  // at once as a failure that names it, rather than handing its caller a null pointer.
  template <typename Widget>
  Widget* Find(const QString& name) const {
    // The search goes through the whole tree below the window and matches type and name together,
    // so a widget of the right name but another type also counts as missing.
    auto* widget = form_.findChild<Widget*>(name);
    if (widget == nullptr)
      throw std::runtime_error("the window has no widget " + name.toStdString());
    return widget;
  }
  // Finds one control of a numbered group. The index counts treasure types from 0 for A, so the
  // quantity box of type C is Find<QLineEdit>("NText", 2).
  template <typename Widget>
  Widget* Find(const char* array, int index) const {
    return Find<Widget>(ElementName(array, index));
  }

  // The click lands on the button's centre. Check boxes do not go through here: they may be wider
  // than their text, so tests click them at a point near the left edge.
  void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }

  // Waits until the press that runs, if any, has shown its fields.
  void WaitForPress() {
    // qWaitFor keeps the event loop running between its looks at the condition, which lets the
    // window take the result of the press. It returns at once when no press runs, and gives up
    // after 60 seconds with a failure rather than hanging.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !form_.PressRunning(); }, 60'000));
  }

  // Clicks "Roll Treasure" and waits until the press has shown its fields.
  void RollAndWait() {
    // The click returns while the press still runs. Reading a field without the wait would find it
    // empty, as the window clears its fields when a press starts.
    Click("go");
    WaitForPress();
  }

  // Gives a result field's text whichever kind of box shows it. The line edit is looked up without
  // Find because Find throws on a miss, and a miss here just means that the field is a list; a
  // name that is neither ends the test in Find.
  std::string FieldText(const char* name) const {
    if (auto* box = form_.findChild<QLineEdit*>(name)) return box->text().toStdString();
    return Find<ListBox>(name)->Text();
  }

  // Answers "Print this treasure (Y/N)?" with answer and keeps what is printed.
  RecordingPrinter& AnswerAndRecord(std::string answer) {
    // The prompt stays in place after the first question, so a later print in the same test gets
    // the same answer until the prompt is set again.
    form_.SetPrompt([answer = std::move(answer)](std::string_view) { return answer; });
    return Record(form_);
  }

  // Keeps what form prints next.
  RecordingPrinter& Record(MainForm& form) {
    // Each call adds a recorder and points the form at it. Recorders of earlier calls keep what
    // they hold, so a test can compare two prints.
    RecordingPrinter& printer = printers_.emplace_back();
    // The window owns what the factory returns and may destroy it after the print. It therefore
    // gets a proxy, while the recorder itself stays in the fixture, where the test can read it
    // afterwards.
    form.SetPrinterFactory([&printer] { return std::make_unique<PrinterProxy>(printer); });
    return printer;
  }

  // Every message box of the window is answered here, none shown.
  testing::MessageBoxAnswers messages_;
  // Declared after messages_, so the answers are in place before the window is built and until it
  // is gone.
  MainForm form_;
  // A deque keeps references to its elements valid when one is added at the end. The factories and
  // the tests hold such references, which a vector would break as it grows.
  std::deque<RecordingPrinter> printers_;
};

using testing::ClickOn;
using testing::OnNextDialog;
using testing::PointOf;

// A counter is a scroll bar whose value is the quantity negated, from -32767 at the top to 0 at
// the bottom. The upper arrow lowers the value and so raises the quantity: two clicks from 0 give
// the value -2 and the quantity 2.
constexpr auto kUpperArrow = QStyle::SC_ScrollBarSubLine;
constexpr auto kLowerArrow = QStyle::SC_ScrollBarAddLine;

// A fresh window shows "0" in the number fields but nothing in the quantities, although their
// counters stand at 0. Other tests rely on this difference.
TEST_F(MainFormTest, StartsWithEmptyQuantitiesBothSwitchesOnAndZeroFields) {
  EXPECT_EQ(form_.windowTitle(), "Form1");
  EXPECT_EQ(Find<QLineEdit>("Title")->text(), "");
  for (const char* name : {"SpellList", "AC4Book"}) EXPECT_TRUE(Find<QCheckBox>(name)->isChecked());
  EXPECT_EQ(Find<QCheckBox>("SpellList")->text(), "Use expanded spell list");
  EXPECT_EQ(Find<QCheckBox>("AC4Book")->text(), "Use AC4 - The Book of Marvelous Magic");
  const std::vector<std::pair<const char*, const char*>> buttons{{"Clear", "Clear Treasure Types"},
                                                                 {"go", "Roll Treasure"},
                                                                 {"Hardcopy", "Print"},
                                                                 {"PrintOps", "Print Options"}};
  // One less than the leftmost place, so a first button at x = 0 passes too.
  int left = -1;
  for (const auto& [name, caption] : buttons) {
    auto* button = Find<QPushButton>(name);
    EXPECT_EQ(button->text(), caption);
    EXPECT_GT(button->x(), left) << name;  // left to right in this order
    left = button->x();
  }
  for (int type = 0; type < kTreasureTypeCount; ++type) {
    // Type 0 gives A and type 21 gives V.
    EXPECT_EQ(Find<QLabel>("Label3", type)->text(), QString(QChar('A' + type)));
    EXPECT_EQ(Find<QLineEdit>("NText", type)->text(), "") << type;
    auto* counter = Find<QScrollBar>("NT", type);
    EXPECT_EQ(counter->value(), 0);
    EXPECT_EQ(counter->minimum(), -32767);
    EXPECT_EQ(counter->maximum(), 0);
    EXPECT_EQ(counter->orientation(), Qt::Vertical);
  }
  // A to K in the left column, L to V in the right one.
  const auto At = [this](int type) {
    // Mapped to the window because a widget's own x and y count from its parent, and the two
    // columns need not share one.
    return Find<QScrollBar>("NT", type)->mapTo(&form_, QPoint());
  };
  EXPECT_EQ(At(11).y(), At(0).y());
  EXPECT_GT(At(11).x(), At(10).x());
  EXPECT_GT(At(10).y(), At(9).y());
  // The table of field names drives this loop, so a field added there is checked here without a
  // change.
  for (const ResultFieldName& field : kResultFieldNames) {
    if (field.multi_line) {
      EXPECT_EQ(Find<ListBox>(field.name)->Text(), "") << field.name;
    } else {
      auto* box = Find<QLineEdit>(field.name);
      EXPECT_EQ(box->text(), "0") << field.name;
      EXPECT_TRUE(box->alignment() & Qt::AlignRight) << field.name;
      EXPECT_FALSE(box->isReadOnly()) << field.name;
    }
  }
  // Whole texts are collected and looked up exactly. The blanks at the ends count: "gp" beside a
  // coin field and " gp" after a value are two different labels.
  std::set<QString> texts;
  for (const QLabel* label : form_.findChildren<QLabel*>()) texts.insert(label->text());
  for (const char* fragment : {"Treasure Name:",
                               "Treasure Type",
                               "Quantity",
                               "Coins:",
                               "cp",
                               "sp",
                               "ep",
                               "gp",
                               "pp",
                               "There are ",
                               "coins for a value of ",
                               " gp",
                               "Gems:",
                               " gems with a value of ",
                               "Jewelry:",
                               " pieces of jewelry with a value of ",
                               "This treasure's total monetary value is ",
                               "Specials:",
                               "special items for a value of ",
                               "Magic Items:"}) {
    // The quotes in the message make leading and trailing blanks visible when a label is missing.
    EXPECT_TRUE(texts.count(QString::fromUtf8(fragment))) << '\'' << fragment << '\'';
  }
  EXPECT_FALSE(form_.print_options().isVisible());
}

// Compares edges with each other instead of naming pixel positions, so a change of font or spacing
// passes as long as the order of the groups holds.
TEST_F(MainFormTest, PlacesEachGroupWhereTheWindowShowsIt) {
  const auto At = [this](const QString& name) {
    const QWidget* widget = Find<QWidget>(name);
    // QRect's right and bottom are the last pixel inside. A widget at x = 0 of width 10 has right
    // 9, so a neighbour that starts at 10 passes the "less than" checks below: touching is
    // allowed, overlapping is not.
    return QRect(widget->mapTo(&form_, QPoint(0, 0)), widget->size());
  };
  // The name and the switches on the top line, the buttons below them.
  EXPECT_LT(At("Title").right(), At("SpellList").left());
  EXPECT_LT(At("SpellList").right(), At("AC4Book").left());
  EXPECT_LT(At("AC4Book").bottom(), At("Clear").top());
  // Each counter row: the letter, the quantity, the counter beside it, on one height.
  for (int type = 0; type < kTreasureTypeCount; ++type) {
    const QRect letter = At(ElementName("Label3", type));
    const QRect quantity = At(ElementName("NText", type));
    const QRect counter = At(ElementName("NT", type));
    EXPECT_LT(letter.right(), quantity.left()) << type;
    EXPECT_LT(quantity.right(), counter.left()) << type;
    // Letter and quantity count as on the counter's row when their centres lie within half its
    // height of its centre. Their tops may differ, as the three are not equally tall.
    for (const QRect& part : {letter, quantity}) {
      EXPECT_LT(std::abs(part.center().y() - counter.center().y()), counter.height() / 2) << type;
    }
    EXPECT_GT(counter.top(), At("Clear").bottom()) << type;
  }
  // Counters, coins, special treasures, gems and jewelry from left to right, the lists side
  // by side.
  EXPECT_LT(At(ElementName("NT", 21)).right(), At("cpPrint").left());
  EXPECT_LT(At("TotalValue").right(), At("specialPrint").left());
  EXPECT_LT(At("specialValue").right(), At("gemPrint").left());
  EXPECT_LT(At("gemValue").right(), At("jewelryPrint").left());
  EXPECT_EQ(At("specialPrint").top(), At("gemPrint").top());
  EXPECT_EQ(At("gemPrint").top(), At("jewelryPrint").top());
  // The coins top to bottom, then the grand total below them.
  const std::vector<const char*> column{"cpPrint", "spPrint",    "epPrint",   "gpPrint",
                                        "ppPrint", "TotalCoins", "TotalValue"};
  for (std::size_t i = 1; i < column.size(); ++i) {
    EXPECT_GT(At(column[i]).top(), At(column[i - 1]).top()) << column[i];
  }
  // Each count line below its list.
  for (const auto& [list, count] : std::vector<std::pair<const char*, const char*>>{
           {"specialPrint", "specialNo"}, {"gemPrint", "gemNo"}, {"jewelryPrint", "jewelryNo"}}) {
    EXPECT_GT(At(count).top(), At(list).bottom()) << count;
  }
  // The magic items below everything else, across the whole width.
  for (const ResultFieldName& field : kResultFieldNames) {
    // Leaves out the magic items themselves, which cannot lie below their own bottom edge. The
    // string view makes this a comparison of text.
    if (std::string_view(field.name) == "magicItem") continue;
    EXPECT_GT(At("magicItem").top(), At(field.name).bottom()) << field.name;
  }
  EXPECT_LE(At("magicItem").left(), At(ElementName("Label3", 0)).left());
  EXPECT_GE(At("magicItem").right(), At("jewelryPrint").right());
}

// The window's client area maximized on a screen of 1024 x 768, 1280 x 800, 1366 x 768 and
// 1920 x 1080 under a title bar, and on 1920 x 1080 at a scale of 2 (960 x 540 of Qt's pixels),
// and the size it takes there when not maximized.
class LayoutTest : public MainFormTest,
                   public ::testing::WithParamInterface<std::pair<QSize, bool>> {};

// A case by the screen's free area and the window's state on it: "1366x738_maximized".
std::string ScreenName(const ::testing::TestParamInfo<std::pair<QSize, bool>>& screen) {
  // googletest accepts only letters, digits and underscores in the name of a case, and the names
  // must differ. A free area of 958 x 525 gives "958x525_maximized" and "958x525_restored".
  const auto& [area, restored] = screen.param;
  return std::to_string(area.width()) + 'x' + std::to_string(area.height()) +
         (restored ? "_restored" : "_maximized");
}

// Fills the window with the longest texts it has to bear, opens the find bar and sets a long note,
// and only then measures. An empty window would pass at sizes where a full one is cut off.
TEST_P(LayoutTest, EveryGroupIsReadableAndTheMagicItemsGetTheMostRoom) {
  const auto [screen, restored] = GetParam();
  // Maximized, the window takes the whole free area. Otherwise it is asked which size it would
  // take on a screen with that area.
  const QSize size = restored ? form_.RestoredSize(screen) : screen;
  form_.resize(size);
  QApplication::processEvents();
  // A window does not shrink below the minimum of its layout. A size other than the one asked for
  // means that the layout needs more room than the screen has.
  ASSERT_EQ(form_.size(), size);
  // The largest press's longest values.
  ResultFields results;
  // Goes through the fields by pointer to member, so each gets a text of its kind: two lines for a
  // list, eleven digits for a number.
  for (const ResultFieldName& field : kResultFieldNames) {
    results.*field.text = field.multi_line ? "Line\r\nLine" : "24088042329";
  }
  // Replaces the digits set by the loop, as this field is to be measured with a number in exponent
  // form.
  results.total_coin_value = "4.257823E+09";
  // The bars below the lists in place: the find bar open, the status bar with the command of a
  // press of every type, a name and the largest seed.
  form_.SetRollFunction([results](std::uint64_t seed, PressState form, Records) {
    // Hands back the prepared fields with the seed and the form it was given. The window then
    // shows them as a finished press, with a command built from the real quantities.
    form.results = results;
    return Press{seed, std::move(form)};
  });
  for (int type = 0; type < kTreasureTypeCount; ++type) {
    // The largest quantity in each of the 22 types gives the longest row of arguments the command
    // can carry from them.
    Find<QScrollBar>("NT", type)->setValue(-kMaxQuantity);
  }
  Find<QLineEdit>("Title")->setText("The dragon's lair under the mountain");
  // The largest value of an unsigned 64-bit integer, 20 digits long, makes the longest seed.
  form_.RollWithSeed(18446744073709551615u);
  WaitForPress();
  form_.find_bar().Open();
  const QString note =
      "Saved \"/home/user/Treasure/The dragon's lair.hoard.json\" (Hoard press, to open again).";
  form_.press_status().Note(note);
  QApplication::processEvents();
  // The size must still be the same with the long texts in place. A text that raised the minimum
  // width would have pushed the window beyond the screen.
  ASSERT_EQ(form_.size(), size);
  // The whole window fits the screen, however small.
  EXPECT_LE(form_.minimumSizeHint().width(), screen.width());
  EXPECT_LE(form_.minimumSizeHint().height(), screen.height());
  // The note, then the seed and the command, then the button, side by side: the command is
  // shortened first, at its end and never within the seed; the note only where even that
  // leaves too little room.
  const auto Span = [this](const char* name) {
    // The left edge and the right edge in the window's coordinates. The right edge is one past the
    // last pixel, so two widgets that touch have equal values and pass the "less or equal" checks.
    const QWidget* widget = Find<QWidget>(name);
    return std::pair(widget->mapTo(&form_, QPoint()).x(),
                     widget->mapTo(&form_, QPoint(widget->width(), 0)).x());
  };
  auto* note_label = Find<QLabel>("PressNote");
  auto* seed_label = Find<QLabel>("PressSeed");
  // Compares what the label holds with the room it has. A text that was shortened to fit passes, a
  // text that the label merely cuts off does not.
  EXPECT_LE(note_label->fontMetrics().horizontalAdvance(note_label->text()), note_label->width());
  EXPECT_LE(seed_label->fontMetrics().horizontalAdvance(seed_label->text()), seed_label->width());
  EXPECT_LE(Span("PressNote").second, Span("PressSeed").first);
  EXPECT_LE(Span("PressSeed").second, Span("CopyCommand").first);
  const QString seed_whole = "Seed 18446744073709551615: hoard-cli --seed 18446744073709551615";
  const QString shown_seed = seed_label->text();
  // After the whole seed there must follow either a blank, where the next argument begins, or the
  // ellipsis U+2026, where the command was shortened. An ellipsis inside the digits fails the
  // first half, a command that ends with the seed the second.
  EXPECT_TRUE(shown_seed.startsWith(seed_whole) &&
              (shown_seed.mid(seed_whole.size(), 1) == " " ||
               shown_seed.mid(seed_whole.size(), 1) == QChar(0x2026)))
      << shown_seed.toStdString();
  // Narrower screens may shorten the note; from this width on it has to be whole.
  if (screen.width() >= 1280) {
    EXPECT_EQ(note_label->text(), note);
  }
  const auto Lines = [this](const char* list) { return Find<ListBox>(list)->LinesShown(); };
  const auto Height = [this](const char* list) { return Find<ListBox>(list)->height(); };
  // A small screen scrolls the lists; from 1280 x 800 up each shows 8 lines at least.
  const int least_lines = screen.width() >= 1280 ? 8 : ListBox::kLeastLinesShown;
  for (const char* list : {"gemPrint", "jewelryPrint", "specialPrint", "magicItem"}) {
    EXPECT_GE(Lines(list), least_lines) << list;
  }
  EXPECT_GE(Height("specialPrint"), Height("gemPrint"));
  // Except where the column of quantities leaves less height below it than beside it.
  if (screen.height() >= 738) {
    for (const char* list : {"gemPrint", "jewelryPrint", "specialPrint"}) {
      EXPECT_GT(Height("magicItem"), Height(list)) << list;
    }
  }
  // Nothing clipped: every label and box lies whole inside the window and its area, and every
  // value fits its box.
  const QRect window = form_.rect();
  for (QWidget* widget : form_.findChildren<QWidget*>()) {
    // isVisibleTo leaves out what lies inside a hidden part, such as a dialog that is not open,
    // whose geometry says nothing about the window.
    if (!widget->isVisibleTo(&form_) || widget->parentWidget() == nullptr) continue;
    if (!qobject_cast<QLabel*>(widget) && !qobject_cast<QLineEdit*>(widget)) continue;
    const QRect at(widget->mapTo(&form_, QPoint()), widget->size());
    const std::string name =
        widget->objectName().toStdString() + " " +
        (qobject_cast<QLabel*>(widget) ? qobject_cast<QLabel*>(widget)->text() : QString())
            .toStdString();
    EXPECT_TRUE(window.contains(at)) << name;
    // A widget is clipped by its parent as well as by the window, so lying inside the window alone
    // would not prove that it shows whole.
    const QRect in_parent(widget->parentWidget()->mapTo(&form_, QPoint()),
                          widget->parentWidget()->size());
    EXPECT_TRUE(in_parent.contains(at)) << name;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      // A text that wraps is whole when it is as tall as its lines at its width.
      if (label->wordWrap()) {
        EXPECT_GE(label->width(), label->minimumSizeHint().width()) << name;
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << name;
      } else {
        EXPECT_GE(label->width(), label->sizeHint().width()) << name;
      }
      EXPECT_GE(label->height(), label->fontMetrics().height()) << name;
    } else {
      auto* box = qobject_cast<QLineEdit*>(widget);
      // The box has to be at least 8 pixels wider than its text, because the text does not get the
      // full width of the box.
      EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()) + 8, box->width()) << name;
    }
  }
}

// Moves the dividers by setting sizes. What one area loses the other gains, so the sum stays equal
// to the splitter's length and the splitter has nothing to scale. The large window leaves both
// areas above their minimum after the move.
TEST_F(MainFormTest, TheUserMovesTheDividersBetweenTheAreas) {
  form_.resize(1920, 1050);
  QApplication::processEvents();
  auto* areas = Find<QSplitter>("AreaSplitter");
  auto* valuables = Find<QSplitter>("ValuablesSplitter");
  const int magic = Find<ListBox>("magicItem")->height();
  const int gems = Find<ListBox>("gemPrint")->height();
  QList<int> heights = areas->sizes();
  // Area 0 holds the valuables and area 1 the magic items: 100 pixels go from the second to the
  // first.
  heights[0] += 100;
  heights[1] -= 100;
  areas->setSizes(heights);
  QApplication::processEvents();
  EXPECT_EQ(Find<ListBox>("magicItem")->height(), magic - 100);
  EXPECT_EQ(Find<ListBox>("gemPrint")->height(), gems + 100);
  const int jewelry = Find<ListBox>("jewelryPrint")->width();
  QList<int> widths = valuables->sizes();
  // The columns are coins, special treasures, gems and jewelry, numbered from 0. The 40 pixels go
  // from the special treasures to the jewelry, and the gems between them keep their width.
  widths[1] -= 40;
  widths[3] += 40;
  valuables->setSizes(widths);
  QApplication::processEvents();
  EXPECT_EQ(Find<ListBox>("jewelryPrint")->width(), jewelry + 40);
}

// The five free areas are each tried twice, with false for a maximized window and true for the
// size it takes when restored.
INSTANTIATE_TEST_SUITE_P(
    Screens, LayoutTest,
    ::testing::Values(std::pair{QSize(1280, 770), false}, std::pair{QSize(1366, 738), false},
                      std::pair{QSize(1920, 1050), false}, std::pair{QSize(1280, 770), true},
                      std::pair{QSize(1366, 738), true}, std::pair{QSize(1920, 1050), true},
                      std::pair{QSize(1024, 738), false}, std::pair{QSize(1024, 738), true},
                      std::pair{QSize(958, 525), false}, std::pair{QSize(958, 525), true}),
    ScreenName);

TEST_F(MainFormTest, At1366WideTheRoomBesideTheCoinsGoesToTheLists) {
  form_.resize(1366, 738);
  QApplication::processEvents();
  // The coins' column ends at its widest text, the specials' list right after the divider.
  int coins_right = 0;
  QWidget* coins = Find<QSplitter>("ValuablesSplitter")->widget(0);
  // Takes the right edge of the widest part and not that of the column. The column's own edge
  // would sit at the divider even with empty room beside the coins.
  for (const QWidget* part : coins->findChildren<QWidget*>()) {
    coins_right = std::max(coins_right, part->mapTo(&form_, QPoint(part->width(), 0)).x());
  }
  const int specials_left = Find<ListBox>("specialPrint")->mapTo(&form_, QPoint()).x();
  // Allows the divider's width and 2 pixels more between the coins and the list.
  EXPECT_LE(specials_left - coins_right, Find<QSplitter>("ValuablesSplitter")->handleWidth() + 2);
  // A gem line of the usual length shows whole.
  auto* gems = Find<ListBox>("gemPrint");
  const QString usual_gem = "Carbuncle = 1000 gold pieces";
  // Qt gives the inner area of a scroll area this object name. Its width is what a line really
  // has, without the frame and a vertical scroll bar.
  EXPECT_GE(gems->Editor()->findChild<QWidget*>("qt_scrollarea_viewport")->width(),
            gems->fontMetrics().horizontalAdvance(usual_gem));
}

// The lists start empty, then one gets a line that cannot fit while another gets a line that does.
// The bar has to appear in the first and stay away in the second.
TEST_F(MainFormTest, AListShowsAHorizontalScrollBarOnlyForALineWiderThanItself) {
  const auto Bar = [this](const char* list) {
    return static_cast<QAbstractScrollArea*>(Find<ListBox>(list)->Editor())->horizontalScrollBar();
  };
  for (const char* list : {"gemPrint", "jewelryPrint", "specialPrint", "magicItem"}) {
    EXPECT_FALSE(Bar(list)->isVisible()) << list;
  }
  ResultFields results;
  results.gem_print = "Onyx = 50 gold pieces\r\n" + std::string(400, 'w');
  results.jewelry_print = "Anklet = 2125 gold pieces";
  form_.ShowResults(results);
  QApplication::processEvents();
  // The bar may come with a later layout pass, so its appearance is waited for. The jewelry is
  // checked after that, when a bar of its own would have had the same time to appear.
  EXPECT_TRUE(QTest::qWaitFor([&] { return Bar("gemPrint")->isVisible(); }));
  EXPECT_FALSE(Bar("jewelryPrint")->isVisible());
}

// The object name of the control that has the focus: a list box for its editor.
std::string FocusedName() {
  QWidget* focused = QApplication::focusWidget();
  if (focused == nullptr) return "(nothing)";
  // The focus in a list lies on the editor inside it. Reporting the list's name lets a test
  // compare with the names of the result fields.
  if (auto* list = qobject_cast<ListBox*>(focused->parentWidget())) focused = list;
  return focused->objectName().toStdString();
}

// Every control that Tab reaches after the name field, in the order the window reads, with the
// find bar open and a press shown: then round to the name field.
std::vector<std::string> TabStopsAfterTheName() {
  std::vector<std::string> names{"SpellList", "AC4Book", "Clear", "go", "Hardcopy", "PrintOps"};
  // Each quantity contributes its text box and not its counter: the counters are reached by mouse
  // or through the box, and Tab passes them by.
  for (int type = 0; type < kTreasureTypeCount; ++type) {
    names.push_back(ElementName("NText", type).toStdString());
  }
  for (const char* name :
       {"cpPrint",        "spPrint",        "epPrint",    "gpPrint",      "ppPrint",
        "TotalCoins",     "TotalCoinValue", "TotalValue", "specialPrint", "specialNo",
        "specialValue",   "gemPrint",       "gemNo",      "gemValue",     "jewelryPrint",
        "jewelryNo",      "jewelryValue",   "magicItem",  "FindText",     "FindPreviousButton",
        "FindNextButton", "FindInAllLists", "FindClose",  "CopyCommand",  "Title"}) {
    // The find bar's controls and the copy button belong to the round only with the bar open and a
    // press shown, so a test has to bring about both before it walks these stops. "Title" comes
    // last because the round closes there.
    names.push_back(name);
  }
  return names;
}

// Every result field holds a text, lists of several lines, so that a typed tab would show.
void ShowResultsInEveryField(MainForm& form) {
  // Two lines in a list and a number elsewhere give a stray tab, line break or deletion something
  // to change.
  ResultFields results;
  for (const ResultFieldName& field : kResultFieldNames) {
    results.*field.text = field.multi_line ? "Onyx\r\nJet" : "17";
  }
  form.ShowResults(results);
}

TEST_F(MainFormTest, OpensInTheNameFieldAndTabWalksEveryControlRoundTheWindowAndBack) {
  // The focus and key presses that go to the focus widget need an active window.
  form_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>("Title"));
  // A press comes first because the copy button is disabled without one, and Tab skips a disabled
  // control. The prepared fields follow, as the roll would overwrite them.
  RollAndWait();
  ShowResultsInEveryField(form_);
  form_.find_bar().Open();
  // Opening the find bar may move the focus, and the walk has to start at the name.
  Find<QLineEdit>("Title")->setFocus();
  const PressState before = form_.ReadForm();
  // Each quantity is one stop, and no list keeps the focus.
  const std::vector<std::string> forward = TabStopsAfterTheName();
  for (const std::string& name : forward) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(FocusedName(), name);
  }
  // The walk forward ended on "Title", the last entry, so the way back starts with the entry
  // before it. This loop ends on "SpellList", and one more step reaches the name field again.
  for (auto name = forward.rbegin() + 1; name != forward.rend(); ++name) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(FocusedName(), *name);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(FocusedName(), "Title");
  // Not one of the result fields may have taken a Tab as text on the way.
  EXPECT_TRUE(DifferingFields(form_.ReadForm().results, before.results).empty());
}

// Sets the focus on each result field in turn and tries each key from there, so a field that fails
// is named together with the key.
TEST_F(MainFormTest, TabAndShiftTabLeaveEveryResultFieldAsTheyFindIt) {
  form_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  RollAndWait();
  ShowResultsInEveryField(form_);
  form_.find_bar().Open();
  const PressState before = form_.ReadForm();
  const std::vector<std::string> stops = TabStopsAfterTheName();
  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int step;       // +1 on to the next control, -1 back
    bool in_lists;  // only a list takes it: a number box, like every line edit, ignores it
  };
  // Shift+Tab is tried in both forms, as Tab with Shift and as the separate Backtab key, because
  // which of them a program receives depends on the platform.
  const std::vector<Key> keys{{Qt::Key_Tab, Qt::NoModifier, 1, false},
                              {Qt::Key_Tab, Qt::ShiftModifier, -1, false},
                              {Qt::Key_Backtab, Qt::ShiftModifier, -1, false},
                              {Qt::Key_Tab, Qt::ControlModifier, 1, true},
                              {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, -1, true},
                              {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1, true}};
  for (const ResultFieldName& field : kResultFieldNames) {
    const auto at = std::find(stops.begin(), stops.end(), field.name);
    ASSERT_NE(at, stops.end()) << field.name;
    for (const Key& key : keys) {
      Find<QWidget>(field.name)->setFocus();
      ASSERT_EQ(FocusedName(), field.name);
      QTest::keyClick(QApplication::focusWidget(), key.key, key.modifiers);
      // Both neighbours exist in the list, since the result fields stand between the quantities
      // and the find bar. Ctrl+Tab in "gemPrint" goes on to "gemNo"; the same key in "gemNo" stays
      // there.
      const std::string expected = field.multi_line || !key.in_lists ? *(at + key.step) : *at;
      EXPECT_EQ(FocusedName(), expected)
          << field.name << " key " << key.key << " modifiers " << key.modifiers.toInt();
    }
  }
  // Compared once at the end, so a change made by any of the keys in any field shows up.
  EXPECT_TRUE(DifferingFields(form_.ReadForm().results, before.results).empty());
}

TEST_F(MainFormTest, TypedQuantitiesReachTheRollAndEnterInOneRollsTreasure) {
  std::vector<PressState> rolled;
  // Keeps the form as the roll receives it. The vector is read only after the wait, when the roll
  // has handed its result back.
  form_.SetRollFunction([&](std::uint64_t seed, PressState form, Records) {
    rolled.push_back(form);
    return Press{seed, std::move(form)};
  });
  auto* first = Find<QLineEdit>("NText", 0);
  auto* last = Find<QLineEdit>("NText", 21);
  QTest::keyClicks(first, "12");
  QTest::keyClicks(last, "32767");
  QTest::keyClicks(last, "9");  // refused: the box keeps 32767
  // Return in a quantity box starts a roll without the button.
  QTest::keyClick(last, Qt::Key_Return);
  WaitForPress();
  ASSERT_EQ(rolled.size(), 1u);
  EXPECT_EQ(rolled[0].quantities[0], 12);
  EXPECT_EQ(rolled[0].quantities[21], 32767);
  // The counter follows what is typed in the box, with the sign reversed.
  EXPECT_EQ(Find<QScrollBar>("NT", 21)->value(), -32767);
  // Page Up adds 100, so the first quantity goes from 12 to 112. Enter on the number pad then
  // rolls just as Return did.
  QTest::keyClick(first, Qt::Key_PageUp);
  QTest::keyClick(first, Qt::Key_Enter);
  WaitForPress();
  ASSERT_EQ(rolled.size(), 2u);
  EXPECT_EQ(rolled[1].quantities[0], 112);
}

// The interface belongs to Qt, so callers do not delete it. A null is reported here with the
// widget's name and still returned, which lets a caller stop with an ASSERT before using it.
QAccessibleInterface* AccessibleOf(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  EXPECT_NE(accessible, nullptr) << widget->objectName().toStdString();
  return accessible;
}

// Checks the exact names and roles first, then sweeps over all visible widgets for one without a
// name. The sweep catches a control that was added without an entry in the table.
TEST_F(MainFormTest, NamesEveryControlForAssistiveTechnology) {
  struct Named {
    QString object;
    QString name;
    QAccessible::Role role;
  };
  std::vector<Named> expected{
      {"Title", "Treasure name", QAccessible::EditableText},
      {"SpellList", "Use expanded spell list", QAccessible::CheckBox},
      {"AC4Book", "Use AC4 - The Book of Marvelous Magic", QAccessible::CheckBox},
      {"Clear", "Clear Treasure Types", QAccessible::Button},
      {"go", "Roll Treasure", QAccessible::Button},
      {"Hardcopy", "Print", QAccessible::Button},
      {"PrintOps", "Print Options", QAccessible::Button},
      {"cpPrint", "Copper pieces", QAccessible::EditableText},
      {"spPrint", "Silver pieces", QAccessible::EditableText},
      {"epPrint", "Electrum pieces", QAccessible::EditableText},
      {"gpPrint", "Gold pieces", QAccessible::EditableText},
      {"ppPrint", "Platinum pieces", QAccessible::EditableText},
      {"TotalCoins", "Coin count", QAccessible::EditableText},
      {"TotalCoinValue", "Coin value", QAccessible::EditableText},
      {"gemNo", "Gem count", QAccessible::EditableText},
      {"gemValue", "Gem value", QAccessible::EditableText},
      {"jewelryNo", "Jewelry count", QAccessible::EditableText},
      {"jewelryValue", "Jewelry value", QAccessible::EditableText},
      {"TotalValue", "Total value", QAccessible::EditableText},
      {"specialNo", "Special treasure count", QAccessible::EditableText},
      {"specialValue", "Special treasure value", QAccessible::EditableText},
  };
  for (int type = 0; type < kTreasureTypeCount; ++type) {
    const QString name = QStringLiteral("Treasure type %1 quantity").arg(QChar('A' + type));
    // The quantity box is a line edit that presents itself as a spin box, so a screen reader can
    // offer its value and range. The counter beside it has a plain name that does not repeat the
    // quantity's.
    expected.push_back({ElementName("NText", type), name, QAccessible::SpinBox});
    expected.push_back({ElementName("NT", type), "Counter", QAccessible::ScrollBar});
  }
  for (const Named& control : expected) {
    QAccessibleInterface* accessible = AccessibleOf(Find<QWidget>(control.object));
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), control.name) << control.object.toStdString();
    EXPECT_EQ(accessible->role(), control.role) << control.object.toStdString();
  }
  for (const auto& [list, name] :
       std::vector<std::pair<const char*, const char*>>{{"gemPrint", "Gems"},
                                                        {"jewelryPrint", "Jewelry"},
                                                        {"specialPrint", "Special treasures"},
                                                        {"magicItem", "Magic items"}}) {
    // The name sits on the editor inside the list box, which is the widget that takes the focus.
    QAccessibleInterface* accessible = AccessibleOf(Find<ListBox>(list)->Editor());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), name) << list;
  }
  // Whatever can take the focus, or be clicked, says what it is: with the find bar open and
  // text in it, so that its clear button shows too.
  form_.find_bar().Open();
  QTest::keyClicks(Find<QLineEdit>("FindText"), "opal");
  for (QWidget* widget : form_.findChildren<QWidget*>()) {
    // Scroll bars and buttons can be operated by a click even where their focus policy keeps the
    // keyboard out, so they need a name as well.
    const bool clicked = qobject_cast<QAbstractSlider*>(widget) != nullptr ||
                         qobject_cast<QAbstractButton*>(widget) != nullptr;
    if (!widget->isVisibleTo(&form_) || (widget->focusPolicy() == Qt::NoFocus && !clicked)) {
      continue;
    }
    QAccessibleInterface* accessible = AccessibleOf(widget);
    ASSERT_NE(accessible, nullptr);
    EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
        << widget->metaObject()->className() << ' ' << widget->objectName().toStdString();
  }
}

// Assistive technology gets the quantity as the user sees it, from 0 to 32767, although the scroll
// bar behind it counts from -32767 to 0.
TEST_F(MainFormTest, AQuantityTellsAssistiveTechnologyItsValueAndTakesOne) {
  auto* counter = Find<QScrollBar>("NT", 7);
  QAccessibleValueInterface* value = AccessibleOf(counter)->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->minimumValue().toInt(), 0);
  EXPECT_EQ(value->maximumValue().toInt(), 32767);
  EXPECT_EQ(value->minimumStepSize().toInt(), 1);
  EXPECT_EQ(value->currentValue().toInt(), 0);
  // Three clicks upward set the scroll bar to -3, and the interface gives 3.
  ClickOn(counter, kUpperArrow, 3);
  EXPECT_EQ(value->currentValue().toInt(), 3);
  EXPECT_EQ(AccessibleOf(counter)->text(QAccessible::Value), "3");
  value->setCurrentValue(250);
  EXPECT_EQ(Find<QLineEdit>("NText", 7)->text(), "250");
  EXPECT_EQ(form_.ReadForm().quantities[7], 250);
  // A value beyond the range is held at the largest quantity, not refused.
  value->setCurrentValue(99999);
  EXPECT_EQ(form_.ReadForm().quantities[7], 32767);
}

// Every object of node's tree that assistive technology walks, node first.
void CollectAccessible(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& all) {
  all.push_back(node);
  for (int i = 0; i < node->childCount(); ++i) {
    // An index without an object behind it is skipped.
    if (QAccessibleInterface* child = node->child(i)) CollectAccessible(child, all);
  }
}

// Whether accessible has a relation of kind to the object of widget.
bool Related(QAccessibleInterface* accessible, QAccessible::Relation kind, const QWidget* widget) {
  // Each relation pairs an interface with its kind. The test compares the object behind the
  // interface, because that is what a widget pointer can be matched with.
  const auto related = accessible->relations(kind);
  return std::any_of(related.begin(), related.end(),
                     [widget](const auto& pair) { return pair.first->object() == widget; });
}

// Walks the tree as a screen reader would and looks for nodes that mention a quantity's name. Two
// hits would mean that the user hears the same quantity twice.
TEST_F(MainFormTest, AScreenReaderHearsEachQuantityOnceWithItsValue) {
  // Type B is set to 5 and the others are left alone, so the loop meets both a box with a number
  // and empty ones.
  Find<QScrollBar>("NT", 1)->setValue(-5);
  std::vector<QAccessibleInterface*> tree;
  CollectAccessible(AccessibleOf(&form_), tree);
  for (int type = 0; type < kTreasureTypeCount; ++type) {
    const QString name = QStringLiteral("Treasure type %1 quantity").arg(QChar('A' + type));
    std::vector<QAccessibleInterface*> named;
    for (QAccessibleInterface* node : tree) {
      // Matches the name anywhere in the text and in either case, so that a container or counter
      // with a longer name around it would count as well.
      if (node->text(QAccessible::Name).contains(name, Qt::CaseInsensitive)) named.push_back(node);
    }
    ASSERT_EQ(named.size(), 1u) << name.toStdString();
    auto* box = Find<QLineEdit>("NText", type);
    EXPECT_EQ(named[0]->object(), box);
    EXPECT_EQ(named[0]->role(), QAccessible::SpinBox);
    // Its value also where the box shows nothing, as at start.
    EXPECT_EQ(named[0]->text(QAccessible::Value), type == 1 ? "5" : "0") << type;
    EXPECT_EQ(box->text(), type == 1 ? "5" : "") << type;
    ASSERT_NE(named[0]->valueInterface(), nullptr);
    EXPECT_EQ(named[0]->valueInterface()->maximumValue().toInt(), 32767);
    // The letter is its label, the counter its counter.
    auto* letter = Find<QLabel>("Label3", type);
    // The relations are checked from both ends, since a reader may come to the letter or the
    // counter first and needs the way to the box from there.
    EXPECT_TRUE(Related(named[0], QAccessible::Label, letter)) << type;
    EXPECT_TRUE(Related(AccessibleOf(letter), QAccessible::Labelled, box)) << type;
    auto* counter = Find<QScrollBar>("NT", type);
    EXPECT_TRUE(Related(named[0], QAccessible::Controller, counter)) << type;
    EXPECT_TRUE(Related(AccessibleOf(counter), QAccessible::Controlled, box)) << type;
    EXPECT_EQ(AccessibleOf(counter)->text(QAccessible::Description), "The counter of " + name);
  }
  // A value typed or set by assistive technology reaches the box and the press.
  QAccessibleValueInterface* value = AccessibleOf(Find<QLineEdit>("NText", 7))->valueInterface();
  value->setCurrentValue(250);
  EXPECT_EQ(Find<QLineEdit>("NText", 7)->text(), "250");
  EXPECT_EQ(form_.ReadForm().quantities[7], 250);
}

// A container with the same name as its list would be read out before it, so the name has to be
// unique along the path upward.
TEST_F(MainFormTest, NamesTheDividersAndNestsNoListInAContainerOfItsName) {
  std::set<QString> names;
  for (QSplitterHandle* handle : form_.findChildren<QSplitterHandle*>()) {
    // A QSplitter keeps a hidden handle before its first area. Without this line there would be
    // one handle too many for each of the two splitters.
    if (!handle->isVisibleTo(&form_)) continue;
    const QString name = AccessibleOf(handle)->text(QAccessible::Name);
    EXPECT_FALSE(name.isEmpty()) << handle->splitter()->objectName().toStdString();
    EXPECT_EQ(AccessibleOf(handle)->role(), QAccessible::Separator) << name.toStdString();
    names.insert(name);
  }
  EXPECT_EQ(names.size(), 4u);  // one above the magic items, three between the valuables
  for (const char* list : {"gemPrint", "jewelryPrint", "specialPrint", "magicItem"}) {
    QAccessibleInterface* editor = AccessibleOf(Find<ListBox>(list)->Editor());
    const QString name = editor->text(QAccessible::Name);
    ASSERT_FALSE(name.isEmpty()) << list;
    // Climbs from the editor to the top of the tree and compares each ancestor's name on the way.
    for (QAccessibleInterface* up = editor->parent(); up != nullptr; up = up->parent()) {
      EXPECT_NE(up->text(QAccessible::Name), name) << list;
    }
  }
}

TEST_F(MainFormTest, PrintOptionsNamesItsLimitsByTheirCaptions) {
  PrintOptions& options = form_.print_options();
  const std::array<const char*, 3> captions{"Maximum number of gems to print",
                                            "Maximum number of jewelry to print",
                                            "Maximum number of special treasures to print"};
  // The three kinds are numbered as in the captions: 0 for gems, 1 for jewelry, 2 for special
  // treasures.
  for (int kind = 0; kind < 3; ++kind) {
    // The box by the caption, the counter as the box's counter.
    QAccessibleInterface* box =
        AccessibleOf(options.findChild<QWidget*>(ElementName("PrintLimitP", kind)));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(QAccessible::Name), captions[kind]) << kind;
    EXPECT_EQ(box->text(QAccessible::Value), "30") << kind;
    QAccessibleInterface* counter =
        AccessibleOf(options.findChild<QWidget*>(ElementName("PrintLimit", kind)));
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->text(QAccessible::Name), "Counter") << kind;
    EXPECT_EQ(counter->text(QAccessible::Description),
              QStringLiteral("The counter of %1").arg(captions[kind]));
  }
  QAccessibleInterface* limit =
      AccessibleOf(options.findChild<QWidget*>(ElementName("PrintLimit", 2)));
  EXPECT_EQ(limit->valueInterface()->currentValue().toInt(), 30);
  EXPECT_EQ(AccessibleOf(options.findChild<QWidget*>("Done"))->text(QAccessible::Name), "OK");
}

TEST_F(MainFormTest, CounterShowsItsQuantityOnceMovedAlsoBackAtZero) {
  auto* counter = Find<QScrollBar>("NT", 4);
  auto* shown = Find<QLineEdit>("NText", 4);
  // Two clicks on the arrow give 2. The click in the track then adds 1 more, so a page step is as
  // large as a single step here.
  ClickOn(counter, kUpperArrow, 2);
  ClickOn(counter, QStyle::SC_ScrollBarSubPage);  // the track above the thumb
  EXPECT_EQ(shown->text(), "3");
  EXPECT_EQ(form_.ReadForm().quantities[4], 3);
  ClickOn(counter, kLowerArrow, 3);
  // The box shows "0" after the counter has moved and come back, whereas a quantity that was left
  // alone stays empty.
  EXPECT_EQ(shown->text(), "0");
  EXPECT_EQ(form_.ReadForm().quantities[4], 0);
}

TEST_F(MainFormTest, CountersStopAtZeroAndAt32767) {
  auto* counter = Find<QScrollBar>("NT", 21);
  auto* shown = Find<QLineEdit>("NText", 21);
  // The counter is already at its end, so its value does not change and the box gets no text.
  ClickOn(counter, kLowerArrow);
  EXPECT_EQ(counter->value(), 0);
  EXPECT_EQ(shown->text(), "");  // the value did not change
  // Starts at 32766: the first of the three clicks reaches 32767 and the other two change nothing.
  counter->setValue(-32766);
  ClickOn(counter, kUpperArrow, 3);
  EXPECT_EQ(shown->text(), "32767");
  EXPECT_EQ(form_.ReadForm().quantities[21], 32767);
  // Dragging the thumb up and out of the counter moves the quantity by the distance only.
  auto* other = Find<QScrollBar>("NT", 0);
  // To 50 pixels above the counter's top.
  const int travel = PointOf(other, QStyle::SC_ScrollBarSlider).y() + 50;
  // The drag ends 50 pixels above the counter, and each pixel counts as one. With the thumb's
  // point at y = 20 the way is 70 pixels and the quantity 70. Leaving the counter must neither
  // jump to the end nor fall back.
  testing::DragThumb(other, {-travel});
  EXPECT_EQ(Find<QLineEdit>("NText", 0)->text(), QString::number(travel));
}

TEST_F(MainFormTest, ClearEmptiesEveryQuantityAndLeavesTheRestAlone) {
  ClickOn(Find<QScrollBar>("NT", 0), kUpperArrow, 2);
  ClickOn(Find<QScrollBar>("NT", 21), kUpperArrow, 5);
  // The name, a switch and two result fields get values other than those of a fresh window, so a
  // Clear that reset them would be noticed.
  QTest::keyClicks(Find<QLineEdit>("Title"), "Lair");
  Find<QCheckBox>("AC4Book")->setChecked(false);
  ResultFields results;
  results.cp_print = "12";
  results.gem_print = "Topaz = 500 gold pieces";
  form_.ShowResults(results);
  Click("Clear");
  for (int type = 0; type < kTreasureTypeCount; ++type) {
    EXPECT_EQ(Find<QScrollBar>("NT", type)->value(), 0) << type;
    // Clear empties the box even where the counter has moved, unlike a count back to zero, which
    // leaves "0".
    EXPECT_EQ(Find<QLineEdit>("NText", type)->text(), "") << type;
  }
  const PressState after = form_.ReadForm();
  EXPECT_EQ(after.title, "Lair");
  EXPECT_TRUE(after.expanded_spells);
  EXPECT_FALSE(after.marvelous_magic);
  EXPECT_EQ(after.results.cp_print, "12");
  EXPECT_EQ(after.results.gem_print, "Topaz = 500 gold pieces");
}

// The fields hoard-cli gives for the arguments, by field name.
nlohmann::json CommandLineFields(const std::vector<std::string>& arguments) {
  // Output that is not valid JSON makes the parser throw, which ends the test as a failure.
  return nlohmann::json::parse(testing::HoardCliOutput(arguments));
}

// Rolls the same seeds through the window and through hoard-cli and compares the fields text by
// text. Any difference in how the window passes the quantities, the switches or the seed shows up
// here.
TEST_F(MainFormTest, RollWithSeedShowsExactlyTheFieldsOfTheCommandLine) {
  // The first numbers are the types A, H, P, R and V, so 3, 2, 5, 40 and 1 become the arguments
  // A=3, H=2, P=5, R=40 and V=1.
  const std::vector<std::pair<int, int>> quantities{{0, 3}, {7, 2}, {15, 5}, {17, 40}, {21, 1}};
  std::vector<std::string> quantity_arguments;
  for (const auto& [type, quantity] : quantities) {
    Find<QScrollBar>("NT", type)->setValue(-quantity);
    quantity_arguments.push_back(std::string(1, static_cast<char>('A' + type)) + "=" +
                                 std::to_string(quantity));
  }
  QTest::mouseClick(Find<QCheckBox>("AC4Book"), Qt::LeftButton, {}, QPoint(6, 10));
  ASSERT_FALSE(Find<QCheckBox>("AC4Book")->isChecked());
  // The two smallest seeds and the largest one that 64 bits hold. The last would be lost if the
  // seed passed through a signed or shorter number.
  for (const char* seed : {"0", "1", "18446744073709551615"}) {
    form_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
    // Edit > Roll with seed..., by its shortcut, with the seed typed into the dialog.
    OnNextDialog([seed](QWidget* dialog) {
      auto* field = dialog->findChild<QLineEdit*>("Seed");
      ASSERT_NE(field, nullptr);
      QTest::keyClicks(field, seed);
      QTest::keyClick(field, Qt::Key_Return);
    });
    // The key press opens the dialog and returns once the dialog has closed, so the answer had to
    // be set up before it.
    QTest::keyClick(&form_, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(QApplication::activeModalWidget(), nullptr) << "the seed dialog is still open";
    WaitForPress();
    std::vector<std::string> arguments{"--json", "--seed", seed, "--standard-misc"};
    arguments.insert(arguments.end(), quantity_arguments.begin(), quantity_arguments.end());
    const nlohmann::json expected = CommandLineFields(arguments);
    for (const ResultFieldName& field : kResultFieldNames) {
      EXPECT_EQ(FieldText(field.name), expected[field.name].get<std::string>())
          << field.name << " at seed " << seed;
    }
    // Rules out that both sides agree merely because nothing was rolled.
    EXPECT_NE(FieldText("TotalCoins"), "0");
    // The command names what differs from the defaults: the switched-off book appears, while the
    // spell list that is still on and the empty name do not.
    EXPECT_EQ(form_.press_status().Command().toStdString(),
              std::string("hoard-cli --seed ") + seed + " --standard-misc A=3 H=2 P=5 R=40 V=1");
  }
}

TEST_F(MainFormTest, EveryPressHasAFreshSeedThatTheShownCommandRollsAgain) {
  Find<QScrollBar>("NT", 7)->setValue(-3);
  // The name holds both kinds of quotes, a command substitution in each notation, blanks and a
  // word with a leading dash. Each of them would change the command if it were not quoted.
  QTest::keyClicks(Find<QLineEdit>("Title"), "Dragon's \"lair\" $(echo no) `x` -n");
  QTest::mouseClick(Find<QCheckBox>("SpellList"), Qt::LeftButton, {}, QPoint(6, 10));
  RollAndWait();
  const std::optional<std::uint64_t> first = form_.press_status().Seed();
  const PressState rolled = form_.ReadForm();
  RollAndWait();
  ASSERT_TRUE(first.has_value());
  // Two presses in a row must draw different seeds, or the second would repeat the first treasure.
  EXPECT_NE(form_.press_status().Seed(), first);
  // Rolling with the remembered seed has to bring the first press back, which shows that the seed
  // displayed is the one that was used.
  form_.RollWithSeed(*first);
  WaitForPress();
  EXPECT_EQ(form_.ReadForm().results.magic_item, rolled.results.magic_item);
  EXPECT_EQ(form_.ReadForm().results.gem_print, rolled.results.gem_print);

  // The shell reads the copied command back into exactly the arguments of this press.
  QTest::mouseClick(Find<QPushButton>("CopyCommand"), Qt::LeftButton);
  const QString command = QGuiApplication::clipboard()->text();
  EXPECT_EQ(command, form_.press_status().Command());
  ASSERT_TRUE(command.startsWith("hoard-cli "));
  // "hoard-cli " is ten characters long, and the rest is left to a real shell to split. The loop
  // prints each word on a line of its own, so the words can be compared with the arguments
  // expected.
  const testing::ProgramRun shell = testing::RunProgram(
      "/bin/sh", {"-c", "for word in " + command.mid(10) + "; do printf '%s\\n' \"$word\"; done"});
  ASSERT_EQ(shell.status, 0) << shell.out.toStdString();
  QStringList words = shell.out.split('\n');
  // The output ends with a line feed, so the split leaves an empty last entry that is no word.
  words.removeLast();
  std::vector<std::string> arguments{"--json"};
  for (const QString& word : words) arguments.push_back(word.toStdString());
  EXPECT_EQ(arguments, (std::vector<std::string>{
                           "--json", "--seed", std::to_string(*first), "--standard-spells",
                           "--title=Dragon's \"lair\" $(echo no) `x` -n", "H=3"}));
  // The words that the shell gave back are passed on to hoard-cli, which closes the circle: copied
  // command, arguments, same fields.
  const nlohmann::json expected = CommandLineFields(arguments);
  for (const ResultFieldName& field : kResultFieldNames) {
    EXPECT_EQ(FieldText(field.name), expected[field.name].get<std::string>()) << field.name;
  }
}

TEST_F(MainFormTest, ShowsTheSameNumbersUnderALocaleWithADecimalComma) {
  // Rolled first in the C locale, by the command line.
  std::vector<std::string> arguments{"--json", "--seed", "42", "--standard-misc"};
  for (const char* hoards : {"A=3", "H=2", "P=5", "R=40", "V=1"}) arguments.push_back(hoards);
  const auto expected = nlohmann::json::parse(testing::HoardCliOutput(arguments));
  // The reference has to contain a decimal point. Without one, a window that wrote a comma would
  // pass unnoticed.
  ASSERT_NE(expected["TotalCoinValue"].get<std::string>().find('.'), std::string::npos);

  // Set after the reference has been taken, so the expected texts cannot be affected by it.
  const hoard::testing::DecimalCommaLocale german;
  // Without the locale in force the comparison would pass and prove nothing, so its absence is a
  // failure and not a skip.
  ASSERT_TRUE(german.active()) << hoard::testing::DecimalCommaLocale::kName
                               << " cannot be set; tools/setup.sh generates it";
  for (const auto& [type, quantity] :
       std::vector<std::pair<int, int>>{{0, 3}, {7, 2}, {15, 5}, {17, 40}, {21, 1}}) {
    Find<QScrollBar>("NT", type)->setValue(-quantity);
  }
  Find<QCheckBox>("AC4Book")->setChecked(false);
  form_.RollWithSeed(42);
  WaitForPress();
  for (const ResultFieldName& field : kResultFieldNames) {
    EXPECT_EQ(FieldText(field.name), expected[field.name].get<std::string>()) << field.name;
  }
}

TEST_F(MainFormTest, TheSwitchesNameAndQuantitiesReachTheRollUnderABusyCursor) {
  std::vector<PressState> rolled;
  // Filled in from within the roll, because the busy cursor is gone again by the time the press is
  // shown.
  bool busy = false;
  form_.SetRollFunction([&](std::uint64_t seed, PressState form, Records) {
    rolled.push_back(form);
    busy = QApplication::overrideCursor() != nullptr &&
           QApplication::overrideCursor()->shape() == Qt::BusyCursor;
    // The result goes into the form that the press returns, so the window has something to
    // display.
    form.results.magic_item = "Sword +1";
    return Press{seed, std::move(form)};
  });
  // A click near the left edge hits the box of a stretched check box.
  QTest::mouseClick(Find<QCheckBox>("SpellList"), Qt::LeftButton, {}, QPoint(6, 10));
  ClickOn(Find<QScrollBar>("NT", 2), kUpperArrow);
  QTest::keyClicks(Find<QLineEdit>("Title"), "Crypt");
  RollAndWait();
  // Both switches change between the rolls, so the two forms carry opposite settings: spells off
  // and book on in the first, spells on and book off in the second. A switch that stuck or was
  // mixed up with the other would show.
  QTest::mouseClick(Find<QCheckBox>("AC4Book"), Qt::LeftButton, {}, QPoint(6, 10));
  QTest::mouseClick(Find<QCheckBox>("SpellList"), Qt::LeftButton, {}, QPoint(6, 10));
  RollAndWait();
  ASSERT_EQ(rolled.size(), 2u);
  EXPECT_FALSE(rolled[0].expanded_spells);
  EXPECT_TRUE(rolled[0].marvelous_magic);
  EXPECT_EQ(rolled[0].quantities[2], 1);
  EXPECT_EQ(rolled[0].title, "Crypt");
  EXPECT_TRUE(rolled[1].expanded_spells);
  EXPECT_FALSE(rolled[1].marvelous_magic);
  EXPECT_TRUE(busy);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(FieldText("magicItem"), "Sword +1");
}

// A roll that runs until the test lets it end.
class HeldRoll {
 public:
  // The function refers to this object, so the object must live until the roll has returned, even
  // if the window is gone by then.
  RollFunction Function() {
    return [this](std::uint64_t seed, PressState form, Records) {
      // Counted before the wait, so a test can tell a roll that has started from one that has
      // finished. The wait blocks the roll and not the window, as the roll runs on a thread of its
      // own.
      ++started_;
      release_.wait();
      form.results.magic_item = "Sword +1";
      form.results.gem_no = "12";
      // Reported once the fields are filled. The latch starts at 1 and may not be counted below
      // zero, so one HeldRoll serves a single roll.
      returned_.count_down();
      return Press{seed, std::move(form)};
    };
  }
  int started() const { return started_; }
  // To be called once, after the checks that need a running press. Without it the roll would wait
  // without end.
  void Release() { release_.count_down(); }
  void WaitUntilReturned() { returned_.wait(); }

 private:
  // Written by the roll's thread and read by the test's, hence atomic.
  std::atomic<int> started_ = 0;
  std::latch release_{1};
  std::latch returned_{1};
};

// Holds a press in the middle and tries whatever could disturb it. The checks during the press
// show that the window refuses, those after it that nothing was saved up and carried out late.
TEST_F(MainFormTest, WhileAPressRunsTheWindowRespondsAndNothingStartsAnotherOrPrints) {
  HeldRoll press;
  form_.SetRollFunction(press.Function());
  int asked = 0;
  form_.SetPrompt([&asked](std::string_view) {
    ++asked;
    return std::string("Y");
  });
  RecordingPrinter& printer = Record(form_);
  // Records the signals that announce the start and the end of a press; they are compared after
  // the press.
  QSignalSpy changes(&form_, &MainForm::PressRunningChanged);
  auto* go = Find<QPushButton>("go");
  // The button is disabled during the press and cannot keep the focus then. The check at the end
  // wants the focus back on it, so a keyboard user can roll again.
  go->setFocus();
  Click("go");
  ASSERT_TRUE(form_.PressRunning());
  EXPECT_EQ(FieldText("gemNo"), "");  // the previous press's fields are gone
  for (const char* guarded : {"go", "Clear", "Hardcopy", "SpellList", "AC4Book"}) {
    EXPECT_FALSE(Find<QWidget>(guarded)->isEnabled()) << guarded;
  }
  // The window takes input meanwhile; what would start, clear or print waits for no one.
  auto* quantity = Find<QLineEdit>("NText", 3);
  // The quantities stay open for typing, as the running press works on the form it was given at
  // its start.
  QTest::keyClicks(quantity, "7");
  EXPECT_EQ(form_.ReadForm().quantities[3], 7);
  Click("go");
  QTest::keyClick(quantity, Qt::Key_Return);
  Click("Clear");
  Click("Hardcopy");
  EXPECT_TRUE(Find<QWidget>("PrintOps")->isEnabled());
  // The 7 is still there, so the click on Clear had no effect.
  EXPECT_EQ(Find<QLineEdit>("NText", 3)->text(), "7");
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(printer.calls.empty());

  press.Release();
  WaitForPress();
  // Neither the second click nor Return in the quantity box began another roll or left one
  // waiting.
  EXPECT_EQ(press.started(), 1);
  EXPECT_EQ(FieldText("magicItem"), "Sword +1");
  EXPECT_EQ(FieldText("gemNo"), "12");
  for (const char* guarded : {"go", "Clear", "Hardcopy", "SpellList", "AC4Book"}) {
    EXPECT_TRUE(Find<QWidget>(guarded)->isEnabled()) << guarded;
  }
  EXPECT_EQ(QApplication::focusWidget(), go);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // One signal with true at the start and one with false at the end. The refused attempts in
  // between must not add any.
  ASSERT_EQ(changes.count(), 2);
  EXPECT_TRUE(changes[0][0].toBool());
  EXPECT_FALSE(changes[1][0].toBool());
}

TEST_F(MainFormTest, ClosingTheWindowDuringAPressEndsItAtOnceAndDropsTheResult) {
  HeldRoll press;
  // A window of the test's own, because the fixture's cannot be destroyed in the middle of a test.
  // The roll is declared before it and so outlives it.
  auto form = std::make_unique<MainForm>();
  form->SetRollFunction(press.Function());
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  QTest::mouseClick(form->findChild<QPushButton*>("go"), Qt::LeftButton);
  ASSERT_TRUE(form->PressRunning());
  QElapsedTimer closing;
  closing.start();
  EXPECT_TRUE(form->close());
  form.reset();
  // The roll is still held at this point, as Release comes later. A window that waited for it
  // while closing would hang here, so the time covers close and destructor together.
  EXPECT_LT(closing.elapsed(), 200);
  // The press ends later, with no window left to show it.
  press.Release();
  // First lets the roll's thread get through, then runs the event loop a little longer. A result
  // that still tried to reach the destroyed window would do so in that time.
  press.WaitUntilReturned();
  QTest::qWait(50);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MainFormTest, PrintsTheReportOnlyAfterYOrLowercaseY) {
  // Only the single letter counts, in either case. A word that begins with it, a blank before it
  // or an empty answer means no. The refusals come first, and each answer has a recorder of its
  // own.
  const std::vector<std::pair<std::string, bool>> answers{
      {"yes", false}, {" Y", false}, {"", false}, {"Y", true}, {"y", true}};
  for (const auto& [answer, prints] : answers) {
    RecordingPrinter& printer = AnswerAndRecord(answer);
    Click("Hardcopy");
    // A fresh window prints the empty name and its blank line.
    EXPECT_EQ(printer.steps, prints ? std::vector<std::string>{"\r\n"} : std::vector<std::string>{})
        << '\'' << answer << '\'';
  }
}

// After a roll without quantities the number fields are empty and do not show "0". The report puts
// nothing in their place, which leaves two blanks in "There are  gems".
TEST_F(MainFormTest, AnEmptyRollPrintsUnitsAndCountLinesWithoutNumbers) {
  RollAndWait();
  QTest::keyClicks(Find<QLineEdit>("Title"), "Empty");
  RecordingPrinter& printer = AnswerAndRecord("Y");
  Click("Hardcopy");
  // The name, then the five coins as bare units, then for gems, jewelry and special treasures an
  // empty listing followed by its count line. The line for the treasure's total is absent, as that
  // field is empty.
  const std::vector<std::string> expected{
      "Empty\r\n", " cp",
      " sp",       " ep",
      " gp",       " pp",
      "",          "There are  gems with a total value of  gp\r\n",
      "",          "There are  pieces of jewelry with a total value of  gp\r\n",
      "",          "There are  special items with a total value of  gp\r\n"};
  EXPECT_EQ(printer.steps, expected);
}

TEST_F(MainFormTest, PrintsWhatTheFieldsShowWithTheLimitsOfThePrintOptions) {
  ResultFields results;
  std::string gems;
  // Joins 31 equal lines with line breaks between them and none at the end, one line more than the
  // starting limit of 30.
  for (int gem = 0; gem < 31; ++gem)
    gems += gem == 0 ? "Onyx = 50 gold pieces" : "\r\nOnyx = 50 gold pieces";
  results.gem_print = gems;
  results.gem_no = "31";
  results.gem_value = "1550";
  results.total_value = "1550";
  form_.ShowResults(results);
  // What the user types into a field is printed as it stands.
  auto* total = Find<QLineEdit>("TotalValue");
  // Selecting the text first makes the typing replace it. The total then reads 1551 while the
  // gems' value stays 1550, which tells the two sources apart in the report.
  total->selectAll();
  QTest::keyClicks(total, "1551");

  RecordingPrinter& at_thirty = AnswerAndRecord("y");
  Click("Hardcopy");
  // With 31 gems over a limit of 30 the listing is left out as a whole, not cut after 30 lines.
  // The count line and the total still print.
  EXPECT_EQ(at_thirty.steps,
            (std::vector<std::string>{"\r\n", "There are 31 gems with a total value of 1550 gp\r\n",
                                      "The treasure's total value is 1551 gp\r\n"}));

  Click("PrintOps");
  // One click raises the limit for gems from 30 to 31, which lets the listing in. The dialog stays
  // open meanwhile, since it does not block the window.
  ClickOn(Find<QScrollBar>("PrintLimit", 0), kUpperArrow);
  RecordingPrinter& at_thirty_one = AnswerAndRecord("y");
  Click("Hardcopy");
  ASSERT_EQ(at_thirty_one.steps.size(), 4u);
  // Step 0 is the empty name, so the listing comes second, before the count line and the total.
  EXPECT_EQ(at_thirty_one.steps[1], gems);
}

TEST_F(MainFormTest, PrintOptionsIsANonModalDialogThatKeepsItsLimits) {
  PrintOptions& options = form_.print_options();
  EXPECT_EQ(options.windowTitle(), "Form2");
  EXPECT_EQ(options.Limits(), kStartPrintLimits);
  Click("PrintOps");
  EXPECT_TRUE(options.isVisible());
  EXPECT_FALSE(options.isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  const std::array<const char*, 3> captions{"Maximum number of gems to print",
                                            "Maximum number of jewelry to print",
                                            "Maximum number of special treasures to print"};
  std::set<QString> texts;
  for (const QLabel* label : options.findChildren<QLabel*>()) texts.insert(label->text());
  for (const char* caption : captions) EXPECT_TRUE(texts.count(caption)) << caption;
  for (int kind = 0; kind < 3; ++kind) {
    EXPECT_EQ(options.findChild<QLineEdit*>(ElementName("PrintLimitP", kind))->text(), "30");
  }
  auto* jewelry = options.findChild<QScrollBar*>(ElementName("PrintLimit", 1));
  // Two clicks up make 32 of the jewelry's 30; one click down makes 29 of the special treasures'.
  ClickOn(jewelry, kUpperArrow, 2);
  auto* specials = options.findChild<QScrollBar*>(ElementName("PrintLimit", 2));
  ClickOn(specials, kLowerArrow);
  EXPECT_EQ(options.findChild<QLineEdit*>(ElementName("PrintLimitP", 1))->text(), "32");
  // A limit can be typed too, and refuses what is no number from 0 to 32767.
  auto* gems = options.findChild<QLineEdit*>(ElementName("PrintLimitP", 0));
  gems->selectAll();
  QTest::keyClicks(gems, "100x");
  EXPECT_EQ(gems->text(), "100");
  QTest::mouseClick(options.findChild<QPushButton*>("Done"), Qt::LeftButton);
  EXPECT_FALSE(options.isVisible());
  Click("PrintOps");
  // Read after the dialog was closed and opened again: 100 typed for gems, 32 for jewelry and 29
  // for special treasures. Closing must not set the limits back.
  EXPECT_EQ(options.Limits(), (PrintLimits{100, 32, 29}));
}

TEST_F(MainFormTest, TheRealPromptAsksWithAnEmptyAnswerAndPrintsOnY) {
  // A window of its own, with the question dialog it opens itself.
  MainForm form;
  RecordingPrinter& answered = Record(form);
  QString question;
  QString start_answer;
  // Set up before the click, which returns once the dialog has closed. For the same reason the
  // references to the local strings stay valid while the dialog is answered.
  OnNextDialog([&](QWidget* dialog) {
    auto* input = qobject_cast<QInputDialog*>(dialog);
    ASSERT_NE(input, nullptr);
    question = input->labelText();
    start_answer = input->textValue();
    QTest::keyClicks(input->findChild<QLineEdit*>(), "y");
    QTest::keyClick(input->findChild<QLineEdit*>(), Qt::Key_Return);
  });
  QTest::mouseClick(form.findChild<QPushButton*>("Hardcopy"), Qt::LeftButton);
  EXPECT_EQ(question, "Print this treasure (Y/N)?");
  EXPECT_EQ(start_answer, "");
  EXPECT_EQ(answered.steps, std::vector<std::string>{"\r\n"});

  RecordingPrinter& cancelled = Record(form);
  // Closing the question by Cancel counts as no. The recorder's list of calls stays empty, so the
  // printer was not even started.
  OnNextDialog([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
  QTest::mouseClick(form.findChild<QPushButton*>("Hardcopy"), Qt::LeftButton);
  EXPECT_TRUE(cancelled.calls.empty());
}

TEST_F(MainFormTest, SaysSoWhenThereIsNoPrinterOrItRefuses) {
  form_.SetPrompt([](std::string_view) { return std::string("Y"); });
  // Two ways to fail: a printer that has a problem before anything is sent, and one that takes the
  // report and fails at the end. Both have to reach the user in a message box.
  const std::vector<std::pair<std::function<std::unique_ptr<Printer>()>, QString>> printers{
      {[] {
         return QtPrinter::ForSystemPrinter({{}, {}, "No printer is set up on this system."});
       },
       "No printer is set up on this system."},
      {[]() -> std::unique_ptr<Printer> {
         auto refusing = std::make_unique<RecordingPrinter>();
         refusing->fail_end = true;
         refusing->problem = "The printer \"Office\" did not take the treasure: out of paper";
         return refusing;
       },
       "did not take the treasure: out of paper"}};
  for (const auto& [make_printer, problem] : printers) {
    form_.SetPrinterFactory(make_printer);
    Click("Hardcopy");
    const QString shown = messages_.TakeOnlyText();
    // Looks for a part of the text, as the window may add words of its own around the printer's
    // reason.
    EXPECT_TRUE(shown.contains(problem)) << shown.toStdString();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
}

TEST_F(MainFormTest, ListBoxesAreEditableAndATypedLineBreakIsCarriageReturnLineFeed) {
  auto* gems = Find<ListBox>("gemPrint");
  // The second line starts with a blank and holds an accented letter in UTF-8, here \xC3\xA9 for
  // é. Both must come back unchanged from the editor, as must the two-character line break.
  const std::string listing = "Star Opal = 2000 gold pieces\r\n Topaz \xC3\xA9 = 500 gold pieces";
  gems->SetText(listing);
  EXPECT_EQ(gems->Text(), listing);
  gems->SetText("");
  gems->Editor()->setFocus();
  QTest::keyClicks(gems->Editor(), "Onyx");
  QTest::keyClick(gems->Editor(), Qt::Key_Return);
  QTest::keyClicks(gems->Editor(), "Jet");
  // The Return key in the editor counts as the same line break that rolled lists use, so edited
  // and rolled text look alike to the report.
  EXPECT_EQ(gems->Text(), "Onyx\r\nJet");
  EXPECT_EQ(form_.ReadForm().results.gem_print, "Onyx\r\nJet");
}

TEST_F(MainFormTest, CtrlCInAListCopiesItsLinesWithLineFeedsLikeCopyReport) {
  form_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  auto* gems = Find<ListBox>("gemPrint");
  gems->SetText("Onyx = 50 gold pieces\r\nJet = 100 gold pieces\r\nAmber");
  gems->Editor()->setFocus();
  // Selects the whole list by keyboard, so the copied text covers several lines and their breaks.
  QTest::keyClick(gems->Editor(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(gems->Editor(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
            "Onyx = 50 gold pieces\nJet = 100 gold pieces\nAmber");
  // The list keeps its own line breaks.
  EXPECT_EQ(gems->Text(), "Onyx = 50 gold pieces\r\nJet = 100 gold pieces\r\nAmber");
}

// Finds a menu entry by its object name, so a test can trigger it without opening the menu.
QAction* Entry(const MainForm& form, const char* name) {
  auto* action = form.findChild<QAction*>(name);
  EXPECT_NE(action, nullptr) << name;
  return action;
}

TEST_F(MainFormTest, MenusOfferEveryEntryWithTheStandardShortcuts) {
  auto* bar = form_.findChild<QMenuBar*>("MenuBar");
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->accessibleName().isEmpty());
  // Above everything else of the window.
  EXPECT_LT(bar->geometry().bottom(), Find<QWidget>("Title")->mapTo(&form_, QPoint(0, 0)).y());
  // An empty string stands for a separator, whose text is empty. The captions are compared in
  // order, so a moved entry fails as well.
  const std::vector<std::pair<const char*, std::vector<QString>>> menus{
      {"FileMenu",
       {"Save As\u2026", "Open\u2026", "", "Print Preview\u2026", "Print To\u2026", "", "Quit"}},
      {"EditMenu",
       {"Copy Report", "Copy Command", "", "Find\u2026", "Find Next", "Find Previous", "",
        "Roll with seed\u2026", "Share Among the Party\u2026"}},
      {"HelpMenu", {"About Hoard"}},
  };
  for (const auto& [name, entries] : menus) {
    auto* menu = form_.findChild<QMenu*>(name);
    ASSERT_NE(menu, nullptr) << name;
    EXPECT_FALSE(menu->accessibleName().isEmpty()) << name;
    std::vector<QString> shown;
    for (const QAction* action : menu->actions()) {
      // The ampersand marks the access key in a caption and is not shown.
      shown.push_back(action->text().remove('&'));
      // Every entry reads out as its caption.
      if (!action->isSeparator()) {
        EXPECT_FALSE(action->toolTip().isEmpty()) << name;
      }
    }
    EXPECT_EQ(shown, entries) << name;
  }
  // Most expected keys come from Qt's table for the platform. Save As also takes the keys for
  // Save, so both shortcuts lead to the same entry.
  const std::vector<std::pair<const char*, QList<QKeySequence>>> shortcuts{
      {"SaveAs", QKeySequence::keyBindings(QKeySequence::SaveAs) +
                     QKeySequence::keyBindings(QKeySequence::Save)},
      {"Open", QKeySequence::keyBindings(QKeySequence::Open)},
      {"PrintTo", QKeySequence::keyBindings(QKeySequence::Print)},
      {"Quit", QKeySequence::keyBindings(QKeySequence::Quit)},
      {"CopyReport", {QKeySequence("Ctrl+Shift+C")}},
      {"Find", QKeySequence::keyBindings(QKeySequence::Find)},
      {"FindNext", QKeySequence::keyBindings(QKeySequence::FindNext)},
      {"FindPrevious", QKeySequence::keyBindings(QKeySequence::FindPrevious)},
      {"RollWithSeedEntry", {QKeySequence("Ctrl+Shift+R")}},
  };
  for (const auto& [name, keys] : shortcuts) {
    EXPECT_EQ(Entry(form_, name)->shortcuts(), keys) << name;
  }
  // The platform's table could be empty for an entry, and two empty lists would compare equal
  // above. These checks name the keys themselves.
  EXPECT_TRUE(Entry(form_, "SaveAs")->shortcuts().contains(QKeySequence("Ctrl+S")));
  EXPECT_TRUE(Entry(form_, "Find")->shortcuts().contains(QKeySequence("Ctrl+F")));
  EXPECT_TRUE(Entry(form_, "FindNext")->shortcuts().contains(QKeySequence("F3")));
  EXPECT_TRUE(Entry(form_, "FindPrevious")->shortcuts().contains(QKeySequence("Shift+F3")));
}

TEST_F(MainFormTest, AboutGivesTheVersionTheLicenceAndWhatHoardDoes) {
  Entry(form_, "About")->trigger();
  // Has to hold before the first box is taken from the list.
  ASSERT_EQ(messages_.boxes().size(), 1u);
  const testing::MessageBoxAnswers::Box& box = messages_.boxes().front();
  EXPECT_TRUE(QRegularExpression("^[0-9]+\\.[0-9]+(\\.[0-9]+)?$").match(HoardVersion()).hasMatch())
      << HoardVersion().toStdString();
  EXPECT_EQ(box.title, "About Hoard");
  EXPECT_EQ(box.text, "Hoard " + HoardVersion());
  EXPECT_TRUE(box.informative_text.contains("GPL-3.0-or-later"))
      << box.informative_text.toStdString();
  EXPECT_TRUE(box.informative_text.contains("treasure")) << box.informative_text.toStdString();
  EXPECT_EQ(box.buttons, QMessageBox::Close);
}

TEST_F(MainFormTest, FindOpensUnderTheListsAndF3StepsThroughTheMatches) {
  form_.RollWithSeed(5);
  WaitForPress();
  // Keeps the fields of a real press and replaces the magic items, so the number of matches is
  // known.
  ResultFields results = form_.ReadForm().results;
  results.magic_item = "Sword +1\r\nPotion of Healing\r\nsword +2";
  form_.ShowResults(results);
  form_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  // The search takes place in the list that has the focus when the find bar opens, so the status
  // names the magic items.
  Find<ListBox>("magicItem")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
  EXPECT_TRUE(form_.find_bar().isVisible());
  EXPECT_GT(form_.find_bar().mapTo(&form_, QPoint(0, 0)).y(),
            Find<QWidget>("magicItem")->mapTo(&form_, QPoint(0, 0)).y());
  // Upper case on purpose: the search finds "Sword +1" and "sword +2" alike and passes the potion
  // by, which makes two matches.
  QTest::keyClicks(QApplication::focusWidget(), "SWORD");
  EXPECT_EQ(form_.find_bar().Status(), "2 matches in Magic Items");
  // Typing counts the matches without choosing one. The first F3 goes to match 1 and the second to
  // match 2, and Shift+F3 then steps back to 1.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
  EXPECT_EQ(form_.find_bar().Status(), "2 of 2 matches in Magic Items");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(form_.find_bar().Status(), "1 of 2 matches in Magic Items");
}

TEST_F(MainFormTest, AskBeforeMoreThanTwentyPagesAndSaysWhereThePrintWent) {
  // Three cases: 25 pages declined, 25 pages confirmed, and 3 pages, which must print without a
  // question.
  for (const auto& [pages, go_on] :
       {std::pair{25, false}, std::pair{25, true}, std::pair{3, true}}) {
    RecordingPrinter& printer = AnswerAndRecord("Y");
    printer.pages = pages;
    // The answer is put in place before the click, because the question comes up while the click
    // is still being handled.
    if (pages > 20) messages_.Next(go_on ? QMessageBox::Yes : QMessageBox::Cancel);
    // Empties the note first, so a note left by the previous case cannot pass for one of this
    // case.
    form_.press_status().Note(QString());
    Click("Hardcopy");
    if (pages > 20) {
      const QString question = messages_.TakeOnlyText();
      EXPECT_TRUE(question.contains("25 pages")) << question.toStdString();
    } else {
      EXPECT_TRUE(messages_.boxes().empty());
    }
    // Nothing was printed exactly where the question was declined.
    EXPECT_EQ(printer.steps.empty(), !go_on) << pages;
    EXPECT_EQ(form_.press_status().CurrentNote(),
              go_on ? QStringLiteral("Printed %1 pages on the recording printer.").arg(pages)
                    : QString());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
}

// The report's pages: a magic item list long enough for several pages, with a wide line.
void ShowLongReport(MainForm& form) {
  // 150 numbered lines, then one of 300 letters. The report's length then depends on how lines are
  // broken as well as on their number, and preview and print must agree on both.
  ResultFields results;
  for (int line = 1; line <= 150; ++line) {
    results.magic_item += "Sword +" + std::to_string(line) + "\r\n";
  }
  results.magic_item += std::string(300, 'w');
  form.ShowResults(results);
}

TEST_F(MainFormTest, ThePreviewShowsAsManyPagesAsPrintPrints) {
  ShowLongReport(form_);
  QTemporaryDir dir;
  const QString pdf = dir.filePath("printed.pdf");
  // Prints into a PDF file, whose pages can be counted, with the page layout the system would use.
  form_.SetPrinterFactory([&pdf] { return QtPrinter::ForPdfFile(pdf, SystemPageLayout()); });
  form_.SetPrompt([](std::string_view) { return std::string("Y"); });
  Click("Hardcopy");
  const std::optional<int> printed = testing::PdfPages(pdf);
  ASSERT_TRUE(printed.has_value());
  // At least three pages, so that an equal number in the preview means more than two single pages.
  ASSERT_GE(*printed, 3);

  QString title;
  int shown = 0;
  OnNextDialog([&](QWidget* dialog) {
    auto* preview = dialog->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(preview, nullptr);
    // The preview has no pages until it has been drawn once. Waiting here runs the event loop
    // inside the dialog, which gives it the time.
    EXPECT_TRUE(QTest::qWaitFor([preview] { return preview->pageCount() > 0; }));
    shown = preview->pageCount();
    title = dialog->windowTitle();
    qobject_cast<QDialog*>(dialog)->reject();
  });
  // Returns after the handler has closed the dialog, so the page count and the title are set when
  // they are compared.
  Entry(form_, "PrintPreview")->trigger();
  EXPECT_EQ(shown, *printed);
  EXPECT_EQ(title, "Print Preview: " + QString::number(*printed) + " pages");
  EXPECT_EQ(form_.press_status().CurrentNote(),
            "The report has " + QString::number(*printed) + " pages.");
}

TEST_F(MainFormTest, CopyReportPutsTheReportOfHoardCliOnTheClipboard) {
  Find<QScrollBar>("NT", 7)->setValue(-2);
  QTest::keyClicks(Find<QLineEdit>("Title"), "Lair");
  form_.RollWithSeed(99);
  WaitForPress();
  Click("PrintOps");
  // 28 clicks down from 30 leave a limit of 2, the first number that --print-limits gets below.
  ClickOn(Find<QScrollBar>("PrintLimit", 0), kLowerArrow, 28);
  // Print Options has been opened in between, and a shortcut of the main window needs that window
  // active again.
  form_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  QTest::keyClick(&form_, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
            testing::HoardCliOutput({"--report", "--print-limits", "2,30,30", "--seed", "99",
                                     "--title", "Lair", "H=2"}));
}

// Answers the next file dialog with path, in the filter that starts with filter.
void ChooseFile(const QString& path, const QString& filter = QString()) {
  // The path and the filter are captured by value, as the handler runs after this function has
  // returned.
  OnNextDialog([path, filter](QWidget* dialog) {
    auto* files = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(files, nullptr);
    for (const QString& offered : files->nameFilters()) {
      // Without a filter the dialog keeps the one it opened with, which is what opening a file
      // needs.
      if (!filter.isEmpty() && offered.startsWith(filter)) files->selectNameFilter(offered);
    }
    // Typed as a user types it: the dialog's view of the folder may still be loading.
    auto* name = files->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->setText(path);
    // QFileDialog declares accept as protected, while QDialog's is public. The call through the
    // base still runs the file dialog's version, as the function is virtual.
    static_cast<QDialog*>(files)->accept();
  });
}

// Saves the press shown as a press file at path, through File ▸ Save As with the filter "Hoard
// press", and reads the file back.
std::variant<Press, QString> SavePressFileAs(MainForm& form, const QString& path) {
  // The answer has to be waiting before the entry is triggered. The result holds the press, or the
  // reason as text if the file cannot be opened.
  ChooseFile(path, "Hoard press");
  Entry(form, "SaveAs")->trigger();
  return OpenPress(path);
}

TEST_F(MainFormTest, EachActionTakesTheNoteOfTheOneBeforeAway) {
  // A print, then one answered "n": the second prints nothing and shows nothing.
  RecordingPrinter& printed = AnswerAndRecord("y");
  printed.pages = 3;
  Click("Hardcopy");
  // Each part first makes sure that a note is there. Otherwise its absence after the next action
  // would prove nothing.
  ASSERT_EQ(form_.press_status().CurrentNote(), "Printed 3 pages on the recording printer.");
  RecordingPrinter& declined = AnswerAndRecord("n");
  Click("Hardcopy");
  EXPECT_TRUE(declined.calls.empty());
  EXPECT_EQ(form_.press_status().CurrentNote(), "");

  // Open, then Roll with seed.
  form_.RollWithSeed(8);
  WaitForPress();
  QTemporaryDir dir;
  const QString path = dir.filePath("cave.hoard.json");
  ChooseFile(path, "Hoard press");
  Entry(form_, "SaveAs")->trigger();
  // An answer serves one dialog, so opening needs another one after saving.
  ChooseFile(path);
  Entry(form_, "Open")->trigger();
  WaitForPress();
  ASSERT_TRUE(form_.press_status().CurrentNote().startsWith("Opened"));
  form_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  OnNextDialog([](QWidget* dialog) {
    auto* field = dialog->findChild<QLineEdit*>("Seed");
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field, "9");
    QTest::keyClick(field, Qt::Key_Return);
  });
  Entry(form_, "RollWithSeedEntry")->trigger();
  WaitForPress();
  EXPECT_EQ(form_.press_status().CurrentNote(), "");

  // Copy Report, then a Save As cancelled; Print Preview, then Roll Treasure.
  Entry(form_, "CopyReport")->trigger();
  ASSERT_EQ(form_.press_status().CurrentNote(), "The report is on the clipboard.");
  // Even an action that the user cancels takes the old note away, so the status bar does not
  // credit the earlier result to it.
  OnNextDialog([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
  Entry(form_, "SaveAs")->trigger();
  EXPECT_EQ(form_.press_status().CurrentNote(), "");
  OnNextDialog([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
  Entry(form_, "PrintPreview")->trigger();
  ASSERT_TRUE(form_.press_status().CurrentNote().startsWith("The report has"));
  RollAndWait();
  EXPECT_EQ(form_.press_status().CurrentNote(), "");
}

TEST_F(MainFormTest, AJsonNameKeepsTheChosenHoardPressFilterAndOpensAgain) {
  Find<QScrollBar>("NT", 7)->setValue(-2);
  form_.RollWithSeed(77);
  WaitForPress();
  const PressState rolled = form_.ReadForm();
  QTemporaryDir dir;
  // A name that ends in plain .json would suit other formats too, so what is written has to follow
  // the filter chosen.
  const QString path = dir.filePath("lair.json");
  const auto saved = SavePressFileAs(form_, path);
  ASSERT_TRUE(std::holds_alternative<Press>(saved)) << std::get<QString>(saved).toStdString();
  EXPECT_EQ(std::get<Press>(saved).seed, 77u);
  // The quantities go back to empty, so the comparison at the end shows what Open brought back.
  Click("Clear");
  ChooseFile(path);
  Entry(form_, "Open")->trigger();
  WaitForPress();
  // The text is taken from the boxes only if the check fails, as googletest evaluates a streamed
  // message only then.
  EXPECT_TRUE(messages_.boxes().empty()) << messages_.TakeOnlyText().toStdString();
  EXPECT_EQ(form_.ReadForm().quantities, rolled.quantities);
}

TEST_F(MainFormTest, OpenSaysSoWhereTheNameIsLongerThanTheNameFieldHolds) {
  PressState state;
  state.quantities[7] = 1;
  // 40000 characters are 7233 more than the name field holds.
  state.title = std::string(40000, 'x');
  const Press press = RollPress(12, state);
  QTemporaryDir dir;
  const QString path = dir.filePath("long.hoard.json");
  {
    // The file is written directly, since the name field could not hold this name. The inner block
    // closes the stream, so the whole document is on disk before it is opened.
    std::ofstream file(path.toStdString(), std::ios::binary);
    output::Write(output::Format::kPressFile, press, kStartPrintLimits, file);
    ASSERT_TRUE(file.good());
  }
  OpenPressFileAt(form_, path);
  WaitForPress();
  const QString warning = messages_.TakeOnlyText();
  EXPECT_TRUE(warning.contains("40000 characters")) << warning.toStdString();
  EXPECT_TRUE(warning.contains("first 32767")) << warning.toStdString();
  // The name is cut in the window alone. The press is rolled from its seed and quantities, so the
  // magic items still match in full.
  EXPECT_EQ(form_.ReadForm().title, std::string(32767, 'x'));
  EXPECT_EQ(form_.ReadForm().results.magic_item, press.state.results.magic_item);
}

TEST_F(MainFormTest, SavesAPressFileThatOpenRollsAgainAndSaysSoWhenItDiffers) {
  // Types A and T, with the spell list off and a name set, so the file has to bring back more than
  // the seed.
  Find<QScrollBar>("NT", 0)->setValue(-4);
  Find<QScrollBar>("NT", 19)->setValue(-2);
  Find<QCheckBox>("SpellList")->setChecked(false);
  QTest::keyClicks(Find<QLineEdit>("Title"), "Crypt");
  form_.RollWithSeed(4242);
  WaitForPress();
  const PressState rolled = form_.ReadForm();
  QTemporaryDir dir;
  const QString path = dir.filePath("crypt.hoard.json");
  // The name is given without an ending, and the file appears as crypt.hoard.json: the filter adds
  // it.
  ChooseFile(dir.filePath("crypt"), "Hoard press");
  Entry(form_, "SaveAs")->trigger();
  ASSERT_TRUE(QFileInfo::exists(path));
  EXPECT_TRUE(form_.press_status().CurrentNote().contains(path));

  // Everything that the file should restore is changed first, and another seed is rolled. What
  // matches afterwards comes from the file.
  Click("Clear");
  Find<QCheckBox>("SpellList")->setChecked(true);
  Find<QLineEdit>("Title")->clear();
  form_.RollWithSeed(1);
  WaitForPress();
  ChooseFile(path);
  Entry(form_, "Open")->trigger();
  WaitForPress();
  EXPECT_TRUE(messages_.boxes().empty());  // no warning: the press is the same
  const PressState opened = form_.ReadForm();
  EXPECT_EQ(opened.quantities, rolled.quantities);
  EXPECT_FALSE(opened.expanded_spells);
  EXPECT_EQ(opened.title, "Crypt");
  for (const ResultFieldName& field : kResultFieldNames) {
    EXPECT_EQ(opened.results.*field.text, rolled.results.*field.text) << field.name;
  }
  EXPECT_EQ(form_.press_status().Seed(), 4242u);

  // A press file whose stored fields no longer match what its seed rolls.
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QByteArray document = file.readAll();
  file.close();
  // Ends with the number and leaves out the closing quote. Putting a 9 in front of the digits then
  // changes the stored value and keeps the JSON valid: 7 becomes 97.
  const QByteArray stored = "\"gemNo\": \"" + QByteArray::fromStdString(rolled.results.gem_no);
  // If the text were not there, the replacement would do nothing and the warning would be missing
  // for the wrong reason.
  ASSERT_TRUE(document.contains(stored));
  document.replace(stored, "\"gemNo\": \"9" + QByteArray::fromStdString(rolled.results.gem_no));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(document);
  file.close();
  ChooseFile(path);
  Entry(form_, "Open")->trigger();
  WaitForPress();
  const QString warning = messages_.TakeOnlyText();
  EXPECT_TRUE(warning.contains("tables have changed")) << warning.toStdString();
  EXPECT_TRUE(warning.contains("gemNo")) << warning.toStdString();
  // The window shows what the seed rolls now and not what the file stores; the warning names the
  // field that differs.
  EXPECT_EQ(form_.ReadForm().results.gem_no, rolled.results.gem_no);
}

TEST_F(MainFormTest, ThePressFileHoldsThePressAsRolledAndTheReportThePressAsShown) {
  Find<QScrollBar>("NT", 7)->setValue(-2);
  QTest::keyClicks(Find<QLineEdit>("Title"), "Lair");
  form_.RollWithSeed(99);
  WaitForPress();
  const PressState rolled = form_.ReadForm();
  // The user edits a list, a number and the name after the press.
  Find<ListBox>("magicItem")->SetText("Sword +5");
  auto* total = Find<QLineEdit>("TotalValue");
  total->selectAll();
  QTest::keyClicks(total, "1");
  auto* title = Find<QLineEdit>("Title");
  title->selectAll();
  QTest::keyClicks(title, "Cave");
  QTemporaryDir dir;
  const QString path = dir.filePath("lair.hoard.json");
  const auto saved = SavePressFileAs(form_, path);
  ASSERT_TRUE(std::holds_alternative<Press>(saved)) << std::get<QString>(saved).toStdString();
  const Press& press = std::get<Press>(saved);
  EXPECT_EQ(press.seed, 99u);
  EXPECT_EQ(press.state.title, "Lair");
  for (const ResultFieldName& field : kResultFieldNames) {
    EXPECT_EQ(press.state.results.*field.text, rolled.results.*field.text) << field.name;
  }
  // The command rolls the press as rolled too; the report is of what the window shows.
  EXPECT_EQ(form_.press_status().Command(), "hoard-cli --seed 99 --title=Lair H=2");
  Entry(form_, "CopyReport")->trigger();
  const QString report = QGuiApplication::clipboard()->text();
  EXPECT_TRUE(report.startsWith("Cave\n")) << report.toStdString();
  EXPECT_TRUE(report.contains("The treasure's total value is 1 gp")) << report.toStdString();
  EXPECT_TRUE(report.contains("Sword +5")) << report.toStdString();

  ChooseFile(path);
  Entry(form_, "Open")->trigger();
  WaitForPress();
  EXPECT_TRUE(messages_.boxes().empty()) << messages_.TakeOnlyText().toStdString();
  const PressState opened = form_.ReadForm();
  // Opening the file undoes the edits, as it rolls the saved press again.
  EXPECT_EQ(opened.title, "Lair");
  for (const ResultFieldName& field : kResultFieldNames) {
    EXPECT_EQ(opened.results.*field.text, rolled.results.*field.text) << field.name;
  }
}

TEST_F(MainFormTest, SavesTheHoardAsDataAsRolledInTheBytesOfHoardCli) {
  Find<QScrollBar>("NT", 7)->setValue(-2);
  Find<QScrollBar>("NT", 17)->setValue(-3);
  QTest::keyClicks(Find<QLineEdit>("Title"), "Lair");
  form_.RollWithSeed(11);
  WaitForPress();
  // An edit of what the window shows is no part of the roll's data.
  Find<ListBox>("magicItem")->SetText("Sword +5");
  QTemporaryDir dir;
  // File name, start of the filter and the option by which hoard-cli writes the same format.
  const std::vector<std::tuple<const char*, const char*, const char*>> cases{
      {"lair.items.json", "Hoard as data", "--items"},
      {"lair.csv", "Spreadsheet", "--csv"},
      {"lair.actor.json", "Foundry VTT loot actor", "--foundry-actor"},
  };
  for (const auto& [name, filter, flag] : cases) {
    const QString path = dir.filePath(name);
    ChooseFile(path, filter);
    Entry(form_, "SaveAs")->trigger();
    // Read in binary mode, so that line ends are compared as they were written.
    std::ifstream file(path.toStdString(), std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    EXPECT_EQ(saved, testing::HoardCliOutput({flag, "--seed", "11", "--title=Lair", "H=2", "R=3"}))
        << name;
  }
}

TEST_F(MainFormTest, SaysWhenMemoryRunsOutInAPressAndShowsNoFieldOfIt) {
  // A press that works comes first, so there is a seed, a command and filled fields that the
  // failed one must take away.
  form_.RollWithSeed(3);
  WaitForPress();
  ASSERT_TRUE(form_.press_status().Seed().has_value());
  // The return type is spelled out because the body only throws. The gem set just before is lost
  // with the form and must not turn up in the window.
  form_.SetRollFunction([](std::uint64_t, PressState form, Records) -> Press {
    form.results.gem_print = "Onyx";
    throw std::bad_alloc();
  });
  RollAndWait();
  EXPECT_EQ(messages_.TakeOnlyText(), "There is not memory enough to roll this press.");
  for (const ResultFieldName& field : kResultFieldNames) {
    EXPECT_EQ(FieldText(field.name), "") << field.name;
  }
  // Nor does the status bar go on showing the previous press as if it were this one.
  EXPECT_FALSE(form_.press_status().Seed().has_value());
  EXPECT_EQ(form_.press_status().Command().toStdString(), "");
  EXPECT_EQ(Find<QLabel>("PressSeed")->text().toStdString(), "");
  EXPECT_FALSE(Find<QPushButton>("CopyCommand")->isEnabled());
  // The window is as ready for the next press as after any other.
  for (const char* button : {"go", "Clear", "Hardcopy"}) {
    EXPECT_TRUE(Find<QPushButton>(button)->isEnabled()) << button;
  }
}

TEST_F(MainFormTest, SaveAsNamesTheFileAndTheReasonWhenItCannotWrite) {
  testing::FullFolder full;
  // Mount gives a reason where such a folder cannot be set up. The test is then skipped, since the
  // system and not the window is at fault.
  if (auto why = full.Mount()) GTEST_SKIP() << *why;
  form_.RollWithSeed(3);
  WaitForPress();
  const QString path = full.FilePath("lair.json");
  ChooseFile(path, "JSON");
  Entry(form_, "SaveAs")->trigger();
  const QString shown = messages_.TakeOnlyText();
  EXPECT_TRUE(shown.contains('"' + path + '"')) << shown.toStdString();
  EXPECT_TRUE(shown.contains("No space left on device")) << shown.toStdString();
  // The failed attempt must not leave an empty or half-written file behind.
  EXPECT_FALSE(QFileInfo::exists(path));
  EXPECT_EQ(form_.press_status().CurrentNote(), "Not saved.");
}

// Without the fixture, because the scheduler has to run before the window looks for printers. The
// message box answers are again in place before the window.
TEST(MainFormPrinting, NamesTheQueueItTakesWithoutADefaultAndWhereThePrintWent) {
  testing::CupsScheduler scheduler;
  HOARD_START_CUPS_SCHEDULER_OR_END_TEST(scheduler);
  // HoardB is added first, yet the window takes HoardA, so the choice does not follow the order in
  // which queues were added.
  ASSERT_TRUE(scheduler.AddQueue("HoardB"));
  ASSERT_TRUE(scheduler.AddQueue("HoardA"));
  testing::MessageBoxAnswers messages;
  MainForm form;
  // Checked from within the question, which is the moment the user needs to know the queue. After
  // the print the note has already been replaced.
  form.SetPrompt([&form](std::string_view) {
    // Before anything is printed, the status bar says which queue it will be.
    EXPECT_TRUE(form.press_status().CurrentNote().contains("\"HoardA\", the first of 2"))
        << form.press_status().CurrentNote().toStdString();
    return std::string("y");
  });
  QTest::mouseClick(form.findChild<QPushButton*>("Hardcopy"), Qt::LeftButton);
  EXPECT_EQ(form.press_status().CurrentNote(), "Printed 1 page on the printer \"HoardA\".");
  // The document reaches the queue some time after the click has returned, so it is waited for.
  EXPECT_FALSE(scheduler.WaitForDocument("HoardA").isEmpty());
}

TEST(MainFormPrinting, PrintToPrintsOnThePrinterChosenInTheSystemDialog) {
  testing::CupsScheduler scheduler;
  HOARD_START_CUPS_SCHEDULER_OR_END_TEST(scheduler);
  ASSERT_TRUE(scheduler.AddQueue("HoardA"));
  ASSERT_TRUE(scheduler.AddQueue("HoardB"));
  // The default is the queue that comes second by name and by order of adding, so the dialog
  // cannot arrive at it by simply taking the first.
  ASSERT_TRUE(scheduler.SetDefault("HoardB"));
  testing::MessageBoxAnswers messages;
  MainForm form;
  // A report of several pages, which makes the page count in the note worth comparing.
  ShowLongReport(form);
  QString chosen;
  OnNextDialog([&chosen](QWidget* dialog) {
    auto* print = qobject_cast<QPrintDialog*>(dialog);
    ASSERT_NE(print, nullptr);
    // Read before the dialog is accepted, so this is the printer offered and not one the test has
    // chosen.
    chosen = print->printer()->printerName();
    static_cast<QDialog*>(print)->accept();
  });
  Entry(form, "PrintTo")->trigger();
  EXPECT_EQ(chosen, "HoardB");
  const QString printed = scheduler.WaitForDocument("HoardB");
  ASSERT_FALSE(printed.isEmpty());
  // Counts the pages in the document that the queue received, which checks the note against the
  // actual print.
  const std::optional<int> pages = testing::PdfPages(printed);
  ASSERT_TRUE(pages.has_value());
  EXPECT_EQ(form.press_status().CurrentNote(),
            "Printed " + QString::number(*pages) + " pages on the printer \"HoardB\".");
}

}  // namespace
}  // namespace hoard::gui
