// The window program: one random source for the whole run, one main window, opened maximized.
#include <QApplication>
#include <QScreen>
#include <cstdlib>

#include "dice/dice.h"
#include "gui/main_form.h"
#include "gui/press_runner.h"

int main(int argc, char** argv) {
  hoard::gui::UseOneHeapForAllThreads();
  QApplication application(argc, argv);
  // Desktops match the window to its installed desktop entry and icon by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Hoard"));
  hoard::RandomDice dice;
  hoard::gui::MainForm form(dice);
  // Without a window manager to maximize it, and once restored, the window keeps this size.
  form.resize(form.RestoredSize(form.screen()->availableGeometry().size()));
  form.showMaximized();
  const int status = QApplication::exec();
  // A press still running when the window was closed has nobody left to show it to. Its
  // thread draws from dice, which ends with main: the program ends at once instead of waiting.
  if (form.PressRunning()) std::_Exit(status);
  return status;
}
