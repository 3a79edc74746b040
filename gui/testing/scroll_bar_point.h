#ifndef HOARD_GUI_TESTING_SCROLL_BAR_POINT_H_
#define HOARD_GUI_TESTING_SCROLL_BAR_POINT_H_

#include <QApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <initializer_list>

namespace hoard::gui::testing {

// Where on a scroll bar (a counter, a list's bar) part lies: an arrow, the thumb, or the track
// on either side of it, as the bar's style lays them out now.
inline QRect PartOf(QScrollBar* bar, QStyle::SubControl part) {
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = bar->sliderPosition();
  option.sliderValue = bar->value();
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  option.upsideDown = bar->invertedAppearance();
  option.subControls = QStyle::SC_All;
  return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

// Where on a scroll bar to click to reach part.
inline QPoint PointOf(QScrollBar* bar, QStyle::SubControl part) {
  return PartOf(bar, part).center();
}

// Clicks part of the bar with the left button, times times.
inline void ClickOn(QScrollBar* bar, QStyle::SubControl part, int times = 1) {
  for (int i = 0; i < times; ++i) QTest::mouseClick(bar, Qt::LeftButton, {}, PointOf(bar, part));
}

// Presses the bar's thumb, moves the pointer by each of travels in turn (pixels, up is
// negative), and lets go.
inline void DragThumb(QScrollBar* bar, std::initializer_list<int> travels) {
  const QPoint start = PointOf(bar, QStyle::SC_ScrollBarSlider);
  QTest::mousePress(bar, Qt::LeftButton, {}, start);
  QPoint at = start;
  for (const int travel : travels) {
    at.ry() += travel;
    QMouseEvent move(QEvent::MouseMove, QPointF(at), bar->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
  }
  QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
}

}  // namespace hoard::gui::testing

#endif  // HOARD_GUI_TESTING_SCROLL_BAR_POINT_H_
