// The window program: one main window, opened maximized.
#include <QApplication>
#include <QScreen>
#include <cstdlib>

#include "gui/main_form.h"
#include "gui/press_runner.h"

int main(int argc, char** argv) {
  hoard::gui::UseOneHeapForAllThreads();
  QApplication application(argc, argv);
  // Desktops match the window to its installed desktop entry and icon by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Hoard"));
  hoard::gui::MainForm form;
  // Without a window manager to maximize it, and once restored, the window keeps this size.
  form.resize(form.RestoredSize(form.screen()->availableGeometry().size()));
  form.showMaximized();
  const int status = QApplication::exec();
  // A press still running when the window was closed has nobody left to show it to. Its
  // thread would go on while the program's static objects are torn down: the program ends at
  // once instead of waiting for it.
  if (form.PressRunning()) std::_Exit(status);
  return status;
}
