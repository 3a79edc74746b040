#ifndef HOARD_GUI_OPEN_PRESS_FILE_H_
#define HOARD_GUI_OPEN_PRESS_FILE_H_

#include <QString>

namespace hoard::gui {

class MainForm;

// File ▸ Open…: the press file chosen in the file dialog is opened as OpenPressFileAt does.
void OpenPressFile(MainForm& form);

// The press file at path sets the window's quantities, name and switches and is rolled again
// from its seed. Where the fields rolled differ from those stored in the file (the treasure
// tables changed since it was saved), a box names them, and another where the name is longer
// than the name field holds and was cut; the window shows the press as this version rolls it.
// A file that keeps the party its press was shared among gives the press that party and opens
// Share Among the Party on it, after those boxes. A file that cannot be read or is no press
// file is refused with a box that says why.
void OpenPressFileAt(MainForm& form, const QString& path);

}  // namespace hoard::gui

#endif  // HOARD_GUI_OPEN_PRESS_FILE_H_
