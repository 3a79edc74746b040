// The window program: one random source for the whole run, one main window, opened maximized.
#include <QApplication>

#include "app/gui/main_form.h"
#include "dice/dice.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Desktops match the window to its installed desktop entry and icon by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Hoard"));
  hoard::RandomDice dice;
  hoard::gui::MainForm form(dice);
  form.showMaximized();
  return QApplication::exec();
}
