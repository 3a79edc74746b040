// Times the writers of output/ on the largest press, each writing to /dev/null, so that
// what is measured is the writer and not the disk; and the largest press's hoards rolled one
// by one and written as they come; and the largest press rolled with and without its records.
// BM_JsonByTheLibrary is the JSON that nlohmann::json builds and dumps for the same fields, which
// hoard-cli wrote before.
#include <benchmark/benchmark.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/each_hoard.h"
#include "core/press.h"
#include "output/writers.h"

namespace hoard::output {
namespace {

PressState LargestForm() {
  PressState form;
  form.quantities.fill(kMaxQuantity);
  return form;
}

// The largest press, with its records for the formats that read them.
const Press& LargestPress(Format format) {
  static const Press press = RollPress(5, LargestForm());
  static const Press with_records = RollPress(5, LargestForm(), Records::kKept);
  return NeedsRecords(format) ? with_records : press;
}

void WriteToNull(benchmark::State& state, Format format) {
  const Press& press = LargestPress(format);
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
void BM_WriteItems(benchmark::State& state) { WriteToNull(state, Format::kItems); }
void BM_WriteCsv(benchmark::State& state) { WriteToNull(state, Format::kCsv); }
void BM_WriteFoundryActor(benchmark::State& state) { WriteToNull(state, Format::kFoundryActor); }

// The largest press's 720,000 hoards rolled one by one and written as they come.
void EachHoardToNull(benchmark::State& state, Format format) {
  const PressState form = LargestForm();
  std::ofstream out("/dev/null", std::ios::binary);
  const Records records = NeedsRecords(format) ? Records::kKept : Records::kNone;
  for (auto _ : state) {
    EachHoardWriter writer(format, Press{5, form}, out);
    RollEachHoard(5, form, records, [&writer](const Press& hoard) { writer.Write(hoard); });
    writer.Finish();
    out.flush();
  }
}

void BM_EachHoardJson(benchmark::State& state) { EachHoardToNull(state, Format::kJson); }
void BM_EachHoardItems(benchmark::State& state) { EachHoardToNull(state, Format::kItems); }

// The largest press rolled without and with its records: what keeping them costs the press.
void RollLargest(benchmark::State& state, Records records) {
  for (auto _ : state) {
    const Press press = RollPress(5, LargestForm(), records);
    benchmark::DoNotOptimize(press.state.results.gem_print.data());
  }
}

void BM_LargestPressWithoutRecords(benchmark::State& state) { RollLargest(state, Records::kNone); }
void BM_LargestPressWithRecords(benchmark::State& state) { RollLargest(state, Records::kKept); }

void BM_JsonByTheLibrary(benchmark::State& state) {
  const Press& press = LargestPress(Format::kJson);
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
BENCHMARK(BM_WriteItems)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFoundryActor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestPressWithoutRecords)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LargestPressWithRecords)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_EachHoardJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EachHoardItems)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hoard::output

BENCHMARK_MAIN();
