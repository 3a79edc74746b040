#ifndef HOARD_GUI_SAVE_AS_H_
#define HOARD_GUI_SAVE_AS_H_

#include <optional>

#include "core/press.h"
#include "gui/save_press.h"

namespace hoard::gui {

class MainForm;

// File ▸ Save As…: the file dialog, with one filter per type of kSaveTypes, then the press
// saved in the type that the chosen filter and the name's extension give. The press file holds
// the press as rolled; every other type the press as the window shows it. The status bar says
// where it was saved; a box says why it was not.
void SaveAs(MainForm& form);

// The press that Save As saves as type: as rolled for the press file, which is opened to be
// rolled again from its seed, and as the window shows it for every other type, a document of
// the treasure. Nothing for a press file before the first press.
std::optional<Press> PressToSave(const MainForm& form, const SaveType& type);

}  // namespace hoard::gui

#endif  // HOARD_GUI_SAVE_AS_H_
