// Times the window's output side on the largest press (all 22 counters at 32767, both switches
// on): finding a text in its lists, and saving it in every format.
//
//   window_output_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "core/press.h"
#include "gui/find_bar.h"
#include "gui/list_box.h"
#include "gui/qt_printer.h"
#include "gui/save_press.h"
#include "gui/text_search.h"

namespace {

const hoard::Press& LargestPress() {
  static const hoard::Press press = [] {
    hoard::PressState form;
    form.quantities.fill(hoard::kMaxQuantity);
    return hoard::RollPress(2026, form);
  }();
  return press;
}

void BM_TextSearchCountInGems(benchmark::State& state) {
  const std::string& gems = LargestPress().state.results.gem_print;
  const hoard::gui::TextSearch search("star opal");
  std::size_t matches = 0;
  for (auto _ : state) benchmark::DoNotOptimize(matches = search.Count(gems));
  state.counters["lines"] = static_cast<double>(std::count(gems.begin(), gems.end(), '\n') + 1);
  state.counters["matches"] = static_cast<double>(matches);
}
BENCHMARK(BM_TextSearchCountInGems)->Unit(benchmark::kMillisecond);

// Typing a text into the find bar over the four lists of the largest press, searching all of
// them: the count, then the first match selected.
void BM_FindBarInAllLists(benchmark::State& state) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  std::vector<hoard::gui::ListBox*> lists;
  const hoard::ResultFields& fields = LargestPress().state.results;
  for (const auto& [name, text] : {std::pair{"gemPrint", &fields.gem_print},
                                   {"jewelryPrint", &fields.jewelry_print},
                                   {"specialPrint", &fields.special_print},
                                   {"magicItem", &fields.magic_item}}) {
    lists.push_back(new hoard::gui::ListBox(name, &window));
    lists.back()->SetText(*text);
    layout->addWidget(lists.back());
  }
  auto* bar = new hoard::gui::FindBar(lists, &window);
  layout->addWidget(bar);
  window.show();
  bar->Open();
  bar->findChild<QCheckBox*>("FindInAllLists")->setChecked(true);
  auto* field = bar->findChild<QLineEdit*>("FindText");
  const QStringList needles{"Star Opal", "star opal"};
  int run = 0;
  for (auto _ : state) {
    field->setText(needles[run++ % 2]);
    bar->FindNext();
  }
  state.SetLabel(bar->Status().toStdString());
}
BENCHMARK(BM_FindBarInAllLists)->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State& state) {
  const hoard::gui::SaveType& type = hoard::gui::kSaveTypes[static_cast<int>(state.range(0))];
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("largest.") + type.extension);
  for (auto _ : state) {
    const hoard::gui::SaveResult result =
        hoard::gui::SavePress(nullptr, path, type, LargestPress(), hoard::kStartPrintLimits);
    if (!result.saved) state.SkipWithError(result.problem.toStdString().c_str());
  }
  state.SetLabel(type.filter_name);
}
// Every type but PDF, whose largest document asks before it is written.
BENCHMARK(BM_Save)
    ->DenseRange(0, 3)
    ->DenseRange(5, 6)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The PDF of the report at the default print limits, as Save As writes it once asked.
void BM_SavePdfAtDefaultLimits(benchmark::State& state) {
  QTemporaryDir dir;
  const hoard::Press& press = LargestPress();
  const std::vector<std::string> steps =
      hoard::BuildReport(press.state.title, press.state.results, hoard::kStartPrintLimits);
  int pages = 0;
  for (auto _ : state) {
    auto pdf = hoard::gui::QtPrinter::ForPdfFile(dir.filePath("largest.pdf"));
    pages = pdf->CountPages(steps);
    if (!pdf->Begin()) state.SkipWithError(pdf->Problem().c_str());
    for (const std::string& step : steps) pdf->Print(step);
    if (!pdf->End()) state.SkipWithError(pdf->Problem().c_str());
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_SavePdfAtDefaultLimits)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
