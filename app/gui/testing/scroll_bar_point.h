#ifndef HOARD_APP_GUI_TESTING_SCROLL_BAR_POINT_H_
#define HOARD_APP_GUI_TESTING_SCROLL_BAR_POINT_H_

#include <QPoint>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace hoard::gui::testing {

// Where on a scroll bar (a counter, a list's bar) to click to reach part: an arrow, the thumb,
// or the track on either side of it, as the bar's style lays them out now.
inline QPoint PointOf(QScrollBar* bar, QStyle::SubControl part) {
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
  return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
}

}  // namespace hoard::gui::testing

#endif  // HOARD_APP_GUI_TESTING_SCROLL_BAR_POINT_H_
