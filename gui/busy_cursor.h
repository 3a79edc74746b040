#ifndef HOARD_GUI_BUSY_CURSOR_H_
#define HOARD_GUI_BUSY_CURSOR_H_

#include <QApplication>

namespace hoard::gui {

// Shows the busy cursor while a long press, print or save runs.
class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace hoard::gui

#endif  // HOARD_GUI_BUSY_CURSOR_H_
