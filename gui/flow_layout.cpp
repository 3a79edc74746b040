#include "gui/flow_layout.h"

#include <QWidget>
#include <algorithm>

namespace hoard::gui {
namespace {

// The size an item takes in a row width wide: its preferred size, or, for a text that wraps and
// is wider than the row, the row's width (down to its longest word) and the height it wraps to.
QSize SizeIn(const QLayoutItem* item, int width) {
  const QSize preferred = item->sizeHint();
  if (preferred.width() <= width || !item->hasHeightForWidth()) return preferred;
  const int narrowed = std::max(width, item->minimumSize().width());
  return {narrowed, item->heightForWidth(narrowed)};
}

}  // namespace

FlowLayout::FlowLayout(QWidget* parent) : QLayout(parent) {
  setContentsMargins(0, 0, 0, 0);
  setSpacing(0);
}

FlowLayout::~FlowLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::addItem(QLayoutItem* item) { items_.append(item); }
int FlowLayout::count() const { return static_cast<int>(items_.size()); }
QLayoutItem* FlowLayout::itemAt(int index) const { return items_.value(index); }
QLayoutItem* FlowLayout::takeAt(int index) {
  return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}
Qt::Orientations FlowLayout::expandingDirections() const { return {}; }
bool FlowLayout::hasHeightForWidth() const { return true; }
int FlowLayout::heightForWidth(int width) const { return Arrange(QRect(0, 0, width, 0), false); }

QSize FlowLayout::minimumSize() const {
  // As narrow as the widest single item, a text as its longest word; the rows grow downwards
  // instead.
  QSize size;
  for (const QLayoutItem* item : items_) size = size.expandedTo(item->minimumSize());
  return size;
}

QSize FlowLayout::sizeHint() const {
  // As wide as the widest item unwrapped: no text breaks within itself, the rows between items.
  int width = 0;
  for (const QLayoutItem* item : items_) width = std::max(width, item->sizeHint().width());
  return {width, heightForWidth(width)};
}

void FlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  Arrange(rect, true);
}

int FlowLayout::Arrange(const QRect& rect, bool place) const {
  int y = rect.y();
  int start = 0;  // first item of the current row
  while (start < items_.size()) {
    // Fill a row with as many items as fit, at least one.
    int end = start;
    int width = 0;
    int row_height = 0;
    while (end < items_.size()) {
      const QSize size = SizeIn(items_[end], rect.width());
      if (end > start && width + size.width() > rect.width()) break;
      width += size.width();
      row_height = std::max(row_height, size.height());
      ++end;
    }
    if (place) {
      // The items of a row share its middle, so texts and boxes line up.
      int x = rect.x();
      for (int i = start; i < end; ++i) {
        const QSize size = SizeIn(items_[i], rect.width());
        items_[i]->setGeometry(QRect(QPoint(x, y + (row_height - size.height()) / 2), size));
        x += size.width();
      }
    }
    y += row_height + (end < items_.size() ? 2 : 0);
    start = end;
  }
  return y - rect.y();
}

}  // namespace hoard::gui
