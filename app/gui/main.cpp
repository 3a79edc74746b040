// The window program: one random source for the whole run, one main window, opened maximized.
#include <QApplication>
#include <QScreen>

#include "app/gui/main_form.h"
#include "dice/dice.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  hoard::RandomDice dice;
  hoard::gui::MainForm form(dice);
  // Without a window manager to maximize it, and once restored, the window keeps this size.
  form.resize(form.RestoredSize(form.screen()->availableGeometry().size()));
  form.showMaximized();
  return QApplication::exec();
}
