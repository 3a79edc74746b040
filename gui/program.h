#ifndef HOARD_GUI_PROGRAM_H_
#define HOARD_GUI_PROGRAM_H_

#include <QIcon>
#include <QString>
#include <QStringList>
#include <optional>

namespace hoard::gui {

// Hoard's icon, drawn from the picture the package installs for it, at any size.
QIcon HoardIcon();

// Names the program "Hoard", which the window system shows and knows its windows by (their
// class, and the desktop entry org.example.Hoard), and gives every window Hoard's icon. The
// window's title stays its own.
void IdentifyHoard();

// What the hoard program's arguments ask for, once Qt has taken its own: a press file to open,
// or a text to print and the status to end with at once (help, version, a mistake).
struct StartRequest {
  std::optional<QString> file;
  std::optional<int> exit_status;  // 0 for --help and --version, 2 for a mistake
  QString text;                    // for standard output on 0, for standard error on 2
};

// Reads `hoard [FILE]`, `hoard --help` and `hoard --version`; arguments[0] is the program.
StartRequest ReadArguments(const QStringList& arguments);

}  // namespace hoard::gui

#endif  // HOARD_GUI_PROGRAM_H_
