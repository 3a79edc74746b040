#ifndef HOARD_GUI_OPEN_PRESS_FILE_H_
#define HOARD_GUI_OPEN_PRESS_FILE_H_

namespace hoard::gui {

class MainForm;

// File ▸ Open…: a press file chosen in the file dialog sets the window's quantities, name and
// switches and is rolled again from its seed. Where the fields rolled differ from those stored
// in the file (the treasure tables changed since it was saved), a box names them; the window
// shows the press as this version rolls it.
void OpenPressFile(MainForm& form);

}  // namespace hoard::gui

#endif  // HOARD_GUI_OPEN_PRESS_FILE_H_
