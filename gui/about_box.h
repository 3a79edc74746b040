#ifndef HOARD_GUI_ABOUT_BOX_H_
#define HOARD_GUI_ABOUT_BOX_H_

#include <QString>

class QWidget;

namespace hoard::gui {

// The version of this build, as the project gives it ("0.1").
QString HoardVersion();

// Help ▸ About Hoard: Hoard's icon, the version, the licence and a line on what the program
// does.
void ShowAbout(QWidget* parent);

}  // namespace hoard::gui

#endif  // HOARD_GUI_ABOUT_BOX_H_
