#ifndef HOARD_GUI_MENUS_H_
#define HOARD_GUI_MENUS_H_

#include <functional>

class QMenuBar;
class QWidget;

namespace hoard::gui {

// What each menu entry does.
struct MenuHandlers {
  std::function<void()> save_as;
  std::function<void()> open;
  std::function<void()> print_preview;
  std::function<void()> print_to;
  std::function<void()> copy_report;
  std::function<void()> copy_command;
  std::function<void()> find;
  std::function<void()> find_next;
  std::function<void()> find_previous;
  std::function<void()> roll_with_seed;
  std::function<void()> share_among_party;
  std::function<void()> about;
};

// The window's menu bar: File (Save As…, Open…, Print Preview…, Print To…, Quit), Edit (Copy
// Report, Copy Command, Find…, Find Next, Find Previous, Roll with seed…, Share Among the Party…)
// and Help (About Hoard), with the platform's standard shortcuts where there is one. Each entry's
// action is a child of window, named after the entry
// ("SaveAs", "Find", ...), and its shortcut works anywhere in window. Quit closes window.
QMenuBar* MakeMenuBar(QWidget* window, const MenuHandlers& handlers);

}  // namespace hoard::gui

#endif  // HOARD_GUI_MENUS_H_
