// Times the writers of output/ on the largest press, each writing to /dev/null, so that
// what is measured is the writer and not the disk. BM_JsonByTheLibrary is the JSON that
// nlohmann::json builds and dumps for the same fields, which hoard-cli wrote before.
#include <benchmark/benchmark.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/press.h"
#include "output/writers.h"

namespace hoard::output {
namespace {

const Press& LargestPress() {
  static const Press press = [] {
    PressState form;
    form.quantities.fill(kMaxQuantity);
    return RollPress(5, form);
  }();
  return press;
}

void WriteToNull(benchmark::State& state, Format format) {
  const Press& press = LargestPress();
  std::ofstream out("/dev/null", std::ios::binary);
  for (auto _ : state) {
    Write(format, press, kStartPrintLimits, out);
    out.flush();
  }
  std::size_t bytes = 0;
  for (const ResultFieldName& field : kResultFieldNames) {
    bytes += (press.state.results.*field.text).size();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_WriteJson(benchmark::State& state) { WriteToNull(state, Format::kJson); }
void BM_WriteText(benchmark::State& state) { WriteToNull(state, Format::kText); }
void BM_WriteReport(benchmark::State& state) { WriteToNull(state, Format::kReport); }
void BM_WriteMarkdown(benchmark::State& state) { WriteToNull(state, Format::kMarkdown); }
void BM_WriteFoundryJournal(benchmark::State& state) {
  WriteToNull(state, Format::kFoundryJournal);
}
void BM_WritePressFile(benchmark::State& state) { WriteToNull(state, Format::kPressFile); }

void BM_JsonByTheLibrary(benchmark::State& state) {
  const Press& press = LargestPress();
  std::ofstream out("/dev/null", std::ios::binary);
  for (auto _ : state) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const ResultFieldName& field : kResultFieldNames) {
      object[field.name] = press.state.results.*field.text;
    }
    out << object.dump(2) << '\n';
    out.flush();
  }
}

BENCHMARK(BM_WriteJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonByTheLibrary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteMarkdown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFoundryJournal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePressFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hoard::output

BENCHMARK_MAIN();
