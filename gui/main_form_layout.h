#ifndef HOARD_GUI_MAIN_FORM_LAYOUT_H_
#define HOARD_GUI_MAIN_FORM_LAYOUT_H_

#include <array>

#include "core/press_state.h"
#include "core/treasure_types.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace hoard::gui {

class QuantityControl;

// The most characters the name field holds.
inline constexpr int kLongestTitle = 32767;

// The controls of the main window that the press reads and writes, and its buttons.
struct MainFormControls {
  QLineEdit* title = nullptr;
  QCheckBox* expanded_spells = nullptr;  // "Use expanded spell list"
  QCheckBox* marvelous_magic = nullptr;  // "Use AC4 - The Book of Marvelous Magic"
  QPushButton* clear = nullptr;          // "Clear Treasure Types"
  QPushButton* go = nullptr;             // "Roll Treasure"
  QPushButton* print = nullptr;          // "Print"
  QPushButton* print_options = nullptr;  // "Print Options"
  std::array<QuantityControl*, kTreasureTypeCount> quantities{};
  // One per result field, in the order of kResultFieldNames: a ListBox for a list, else a
  // QLineEdit.
  std::array<QWidget*, kResultFieldNames.size()> fields{};
};

// Lays the main window out in a vertical box layout of its own, area by area from top to
// bottom: the name and the switches, the buttons, the quantities beside the valuables, and the
// magic items below them. Tab walks the controls as the window reads, and the name field has
// the focus. Returns the controls, which nothing is connected to yet.
MainFormControls LayOutMainForm(QWidget& window);

}  // namespace hoard::gui

#endif  // HOARD_GUI_MAIN_FORM_LAYOUT_H_
