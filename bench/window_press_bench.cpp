// Times the largest press the window allows, from the click on "Roll Treasure" until every
// field has been painted, on the real window. With --synthetic the press also fills the four
// list boxes with listings of the size a full press gives once every generator rolls its
// items, so that the cost of the boxes themselves is known. With --save the last press is then
// saved as a press file and as JSON, as File ▸ Save As saves them.
//
//   window_press_bench [--synthetic] [--runs N] [--save]
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/press.h"
#include "gui/main_form.h"
#include "gui/press_runner.h"
#include "gui/quantity_control.h"
#include "gui/save_as.h"

namespace {

std::string Listing(int lines, const char* line) {
  std::string text;
  text.reserve(static_cast<std::size_t>(lines) * (std::strlen(line) + 12));
  for (int i = 0; i < lines; ++i) {
    if (i > 0) text += "\r\n";
    text += line;
    text += std::to_string(i % 5000);
  }
  return text;
}

// A line of /proc/self/status in MB, such as the resident size ("VmRSS") or its peak ("VmHWM").
double StatusMegabytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024;
  }
  return 0;
}

// Saves the press shown as File ▸ Save As does, as a press file (the press rolled again from
// its seed) and as JSON (the fields read back out of the lists), and says how long each took.
void TimeSaving(const hoard::gui::MainForm& form) {
  QTemporaryDir dir;
  for (const hoard::output::Format format :
       {hoard::output::Format::kPressFile, hoard::output::Format::kJson}) {
    const auto& type = *std::find_if(hoard::gui::kSaveTypes.begin(), hoard::gui::kSaveTypes.end(),
                                     [format](const auto& save) { return save.format == format; });
    QElapsedTimer timer;
    timer.start();
    const std::optional<hoard::Press> press = hoard::gui::PressToSave(form, type);
    const bool saved = press && hoard::gui::SavePress(nullptr, dir.filePath("largest"), type,
                                                      *press, hoard::kStartPrintLimits)
                                    .saved;
    std::printf("saved as \"%s\": %.3f s%s, peak resident size (VmHWM) %.0f MB\n", type.filter_name,
                static_cast<double>(timer.nsecsElapsed()) / 1e9, saved ? "" : " (NOT SAVED)",
                StatusMegabytes("VmHWM"));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // As the window program does.
  hoard::gui::UseOneHeapForAllThreads();
  QApplication application(argc, argv);
  bool synthetic = false;
  bool save = false;
  int runs = 5;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--synthetic") == 0) synthetic = true;
    if (std::strcmp(argv[i], "--save") == 0) save = true;
    if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) runs = std::atoi(argv[++i]);
  }

  hoard::gui::MainForm form;
  form.resize(1920, 1080);
  form.show();
  for (int type = 0; type < hoard::kTreasureTypeCount; ++type) {
    form.findChild<QScrollBar*>(hoard::gui::ElementName("NT", type))
        ->setValue(-hoard::kMaxQuantity);
  }
  hoard::ResultFields lists;
  if (synthetic) {
    lists.gem_print = Listing(1'800'000, "Star Opal = 2000 gold pieces #");
    lists.jewelry_print = Listing(1'100'000, "Crown = 20000 gold pieces #");
    lists.special_print = Listing(200'000, "Statuette = 700 gold pieces, encumbrance 35 cn #");
    lists.magic_item = Listing(400'000, "Sword +1, +3 vs. Dragons, Intelligence 9, Ego 4 #");
    form.SetRollFunction(
        [&lists](std::uint64_t seed, hoard::PressState state, hoard::Records records) {
          hoard::Press press = hoard::RollPress(seed, std::move(state), records);
          press.state.results.gem_print = lists.gem_print;
          press.state.results.jewelry_print = lists.jewelry_print;
          press.state.results.special_print = lists.special_print;
          press.state.results.magic_item = lists.magic_item;
          return press;
        });
  }
  if (!QTest::qWaitForWindowExposed(&form)) {
    std::fprintf(stderr, "window_press_bench: the window was never shown\n");
    return 1;
  }

  auto* go = form.findChild<QPushButton*>("go");
  std::vector<double> seconds;
  for (int run = 0; run < runs; ++run) {
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(go, Qt::LeftButton);
    // The press runs on its own thread; the window shows its fields once it is done.
    while (form.PressRunning()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Painting the whole window shows every field with its new text.
    form.repaint();
    QApplication::processEvents();
    seconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    std::printf("run %d: %.3f s, resident %.0f MB\n", run + 1, seconds.back(),
                StatusMegabytes("VmRSS"));
  }
  std::sort(seconds.begin(), seconds.end());
  std::printf("largest press%s, click to every field shown: median %.3f s over %d runs\n",
              synthetic ? " with synthetic full listings" : "", seconds[seconds.size() / 2], runs);
  std::printf("peak resident size (VmHWM): %.0f MB\n", StatusMegabytes("VmHWM"));
  if (save) TimeSaving(form);
  return 0;
}
