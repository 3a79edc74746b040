// The window program: one main window, opened maximized, with the press file given, if any.
#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "gui/main_form.h"
#include "gui/open_press_file.h"
#include "gui/press_runner.h"
#include "gui/program.h"

int main(int argc, char** argv) {
  hoard::gui::UseOneHeapForAllThreads();
  QApplication application(argc, argv);
  hoard::gui::IdentifyHoard();
  const hoard::gui::StartRequest request = hoard::gui::ReadArguments(QApplication::arguments());
  if (request.exit_status) {
    std::fputs(request.text.toLocal8Bit().constData(), *request.exit_status == 0 ? stdout : stderr);
    return *request.exit_status;
  }
  hoard::gui::MainForm form;
  // Without a window manager to maximize it, and once restored, the window keeps this size.
  form.resize(form.RestoredSize(form.screen()->availableGeometry().size()));
  form.showMaximized();
  // Opened as File > Open opens it, once the window is up to say what came of it.
  if (request.file) {
    QTimer::singleShot(0, &form,
                       [&form, file = *request.file] { hoard::gui::OpenPressFileAt(form, file); });
  }
  const int status = QApplication::exec();
  // A press still running when the window was closed has nobody left to show it to. Its
  // thread would go on while the program's static objects are torn down: the program ends at
  // once instead of waiting for it.
  if (form.PressRunning()) std::_Exit(status);
  return status;
}
