#include "gui/quantity_control.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

#include "gui/testing/scroll_bar_point.h"

namespace hoard::gui {
namespace {

class QuantityControlTest : public ::testing::Test {
 protected:
  QuantityControlTest()
      : control_(QStringLiteral("NText_0"), QStringLiteral("NT_0"),
                 QStringLiteral("Treasure type A quantity"), std::nullopt) {
    control_.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&control_));
    control_.activateWindow();
    control_.box()->setFocus();
  }

  QPoint PointOf(QStyle::SubControl part) const {
    return testing::PointOf(control_.counter(), part);
  }

  // Drags the counter's thumb by each of travels in turn (pixels, up is negative).
  void Drag(std::initializer_list<int> travels) { testing::DragThumb(control_.counter(), travels); }

  void Wheel(QWidget* over, int angle) {
    QWheelEvent wheel(QPointF(4, 4), over->mapToGlobal(QPointF(4, 4)), QPoint(), QPoint(0, angle),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(over, &wheel);
  }

  // Replaces the box's text by typing text, as a user who selected it all would.
  void TypeOver(const char* text) {
    control_.box()->selectAll();
    QTest::keyClicks(control_.box(), text);
  }

  QString Shown() const { return control_.box()->text(); }

  QuantityControl control_;
};

TEST_F(QuantityControlTest, StartsEmptyAtZeroWithTheCounterBesideTheBox) {
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(control_.Quantity(), 0);
  EXPECT_EQ(control_.counter()->value(), 0);
  EXPECT_EQ(control_.counter()->minimum(), -32767);
  EXPECT_EQ(control_.counter()->maximum(), 0);
  EXPECT_EQ(control_.counter()->orientation(), Qt::Vertical);
  EXPECT_LT(control_.box()->geometry().right(), control_.counter()->geometry().left());
  EXPECT_TRUE(control_.box()->alignment() & Qt::AlignRight);
  EXPECT_EQ(control_.counter()->focusPolicy(), Qt::NoFocus);
}

TEST_F(QuantityControlTest, TheCounterIsAsTallAsTheBoxWithArrowsAcrossItsWidth) {
  const QRect box = control_.box()->geometry();
  const QRect counter = control_.counter()->geometry();
  EXPECT_EQ(counter.top(), box.top());
  EXPECT_EQ(counter.height(), box.height());
  EXPECT_GE(counter.width(), box.height());
  for (const QStyle::SubControl arrow :
       {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine}) {
    const QRect part = testing::PartOf(control_.counter(), arrow);
    EXPECT_EQ(part.width(), counter.width()) << arrow;
    EXPECT_GE(3 * part.height(), counter.height()) << arrow;
  }
}

TEST_F(QuantityControlTest, ADragMovesTheQuantityByOnePerPixel) {
  Drag({-1});
  EXPECT_EQ(control_.Quantity(), 1);
  Drag({-3, -4});
  EXPECT_EQ(control_.Quantity(), 8);
  EXPECT_EQ(Shown(), "8");
  Drag({-40, 15});  // up and back down again within one drag
  EXPECT_EQ(control_.Quantity(), 33);
  Drag({200});  // past the bottom end
  EXPECT_EQ(control_.Quantity(), 0);
  EXPECT_EQ(Shown(), "0");
  control_.SetQuantity(32760);
  Drag({-50});  // past the top end
  EXPECT_EQ(control_.Quantity(), 32767);
}

TEST_F(QuantityControlTest, ArrowsAndTrackClicksStepByOne) {
  const auto Click = [this](QStyle::SubControl part) {
    testing::ClickOn(control_.counter(), part);
  };
  Click(QStyle::SC_ScrollBarSubLine);
  Click(QStyle::SC_ScrollBarSubLine);
  EXPECT_EQ(control_.Quantity(), 2);
  Click(QStyle::SC_ScrollBarSubPage);  // the track above the thumb
  EXPECT_EQ(control_.Quantity(), 3);
  Click(QStyle::SC_ScrollBarAddLine);
  EXPECT_EQ(control_.Quantity(), 2);
  control_.SetQuantity(32767);
  Click(QStyle::SC_ScrollBarAddPage);  // the track below the thumb, which is at the top
  EXPECT_EQ(control_.Quantity(), 32766);
  // The middle button does not jump to where it is pressed.
  QTest::mouseClick(control_.counter(), Qt::MiddleButton, {}, PointOf(QStyle::SC_ScrollBarAddPage));
  EXPECT_EQ(control_.Quantity(), 32766);
}

TEST_F(QuantityControlTest, TypedQuantitiesMoveTheCounter) {
  for (const auto& [typed, quantity] : std::vector<std::pair<const char*, int>>{
           {"0", 0}, {"1", 1}, {"32767", 32767}, {"250", 250}}) {
    TypeOver(typed);
    EXPECT_EQ(Shown(), typed);
    EXPECT_EQ(control_.Quantity(), quantity) << typed;
    EXPECT_EQ(control_.counter()->value(), -quantity) << typed;
  }
  // Emptied by the user, the box stays empty at quantity 0, as after Clear.
  control_.box()->selectAll();
  QTest::keyClick(control_.box(), Qt::Key_Backspace);
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(control_.Quantity(), 0);
  // Leading zeros stand for the number they lead, and go once the box is left.
  TypeOver("007");
  EXPECT_EQ(control_.Quantity(), 7);
  emit control_.box()->editingFinished();
  EXPECT_EQ(Shown(), "7");
}

TEST_F(QuantityControlTest, RefusesWhatIsNoQuantityVisiblyAndKeepsTheLastGoodValue) {
  QSignalSpy refused(&control_, &QuantityControl::Refused);
  TypeOver("12");
  struct Case {
    const char* typed;
    const char* kept;
  };
  // Typed one key after the other: each refused key leaves what was there before it.
  for (const Case& typed : {Case{"-1", "1"}, Case{"x", "1"}, Case{"32768", "3276"},
                            Case{"1e3", "13"}, Case{" 5", "5"}, Case{"+3", "3"}}) {
    const qsizetype before = refused.count();
    TypeOver(typed.typed);
    EXPECT_EQ(Shown(), typed.kept) << typed.typed;
    EXPECT_EQ(control_.Quantity(), Shown().toInt()) << typed.typed;
    EXPECT_EQ(refused.count(), before + 1) << typed.typed;
  }
  EXPECT_EQ(refused.last().at(0).toString(), QuantityControl::RefusalText());
  EXPECT_EQ(QToolTip::text(), QuantityControl::RefusalText());
  // A pasted text is taken whole or not at all.
  TypeOver("12");
  for (const char* pasted : {"12 ", "40000", "-1", "1,5", "\xd9\xa3"}) {
    QApplication::clipboard()->setText(QString::fromUtf8(pasted));
    control_.box()->selectAll();
    control_.box()->paste();
    EXPECT_EQ(Shown(), "12") << pasted;
    EXPECT_EQ(control_.Quantity(), 12) << pasted;
  }
  QApplication::clipboard()->setText("345");
  control_.box()->selectAll();
  control_.box()->paste();
  EXPECT_EQ(control_.Quantity(), 345);
}

TEST_F(QuantityControlTest, KeysAndTheWheelStepTheQuantity) {
  struct Case {
    Qt::Key key;
    int quantity;
  };
  for (const Case& step : {Case{Qt::Key_Up, 1}, Case{Qt::Key_Up, 2}, Case{Qt::Key_PageUp, 102},
                           Case{Qt::Key_Down, 101}, Case{Qt::Key_PageDown, 1},
                           Case{Qt::Key_PageDown, 0}, Case{Qt::Key_Down, 0}}) {
    QTest::keyClick(control_.box(), step.key);
    EXPECT_EQ(control_.Quantity(), step.quantity);
  }
  EXPECT_EQ(Shown(), "0");
  control_.SetQuantity(32700);
  QTest::keyClick(control_.box(), Qt::Key_PageUp);
  EXPECT_EQ(Shown(), "32767");
  control_.SetQuantity(10);
  Wheel(control_.box(), 120);
  EXPECT_EQ(control_.Quantity(), 11);
  Wheel(control_.counter(), 240);
  EXPECT_EQ(control_.Quantity(), 13);
  Wheel(control_.counter(), -120);
  EXPECT_EQ(control_.Quantity(), 12);
  // A fine-grained wheel steps once a notch has been turned.
  Wheel(control_.box(), 60);
  EXPECT_EQ(control_.Quantity(), 12);
  Wheel(control_.box(), 60);
  EXPECT_EQ(control_.Quantity(), 13);
}

TEST_F(QuantityControlTest, EnterIsReportedAndClearEmptiesTheBox) {
  QSignalSpy entered(&control_, &QuantityControl::Entered);
  TypeOver("5");
  QTest::keyClick(control_.box(), Qt::Key_Return);
  EXPECT_EQ(entered.count(), 1);
  control_.Clear();
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(control_.Quantity(), 0);
  // Moved back to 0 by a step, the box shows the 0.
  QTest::keyClick(control_.box(), Qt::Key_Up);
  QTest::keyClick(control_.box(), Qt::Key_Down);
  EXPECT_EQ(Shown(), "0");
}

}  // namespace
}  // namespace hoard::gui
