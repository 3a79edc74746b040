// Times the split of the largest press (3 million valuables, more than 2^24 coins of every
// kind) among 100 shares of every portion from 1/2 to 10, as it is, with make change and
// with its valuables sold, and among 100 full shares; and the split written with the items
// document and alone, to /dev/null.
#include <benchmark/benchmark.h>

#include <fstream>

#include "core/press.h"
#include "core/shares.h"
#include "output/writers.h"

namespace hoard {
namespace {

const Press& LargestPress() {
  static const Press press = [] {
    PressState form;
    form.quantities.fill(kMaxQuantity);
    return RollPress(5, form, Records::kKept);
  }();
  return press;
}

const PressRecords& LargestRecords() { return *LargestPress().records; }

std::vector<Share> HundredShares() {
  std::vector<Share> shares(kMostShares);
  for (int i = 0; i < static_cast<int>(shares.size()); ++i) {
    shares[i] = {"Share " + std::to_string(i + 1), 1 + i % kMostHalves};
  }
  return shares;
}

// Or, as hoard-cli --shares 100 gives them, 100 full shares.
std::vector<Share> HundredEqualShares() {
  std::vector<Share> shares(kMostShares);
  for (int i = 0; i < static_cast<int>(shares.size()); ++i) {
    shares[i] = {"Share " + std::to_string(i + 1), 2};
  }
  return shares;
}

void SplitLargest(benchmark::State& state, SplitOptions options,
                  const std::vector<Share>& shares = HundredShares()) {
  const PressRecords& records = LargestRecords();
  for (auto _ : state) benchmark::DoNotOptimize(Split(records, shares, options));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(ValuableCount(records)));
}

void BM_SplitLargestPress(benchmark::State& state) { SplitLargest(state, {}); }
void BM_SplitLargestPressEqualShares(benchmark::State& state) {
  SplitLargest(state, {}, HundredEqualShares());
}
void BM_SplitLargestPressMakingChange(benchmark::State& state) {
  SplitLargest(state, {.make_change = true});
}
void BM_SplitLargestPressSellingValuables(benchmark::State& state) {
  SplitLargest(state, {.sell_valuables = true});
}

// As hoard-cli makes it on a thread of its own: the split and the groups of its shares.
void BM_SplitAndGroupLargestPressEqualShares(benchmark::State& state) {
  const std::vector<Share> shares = HundredEqualShares();
  for (auto _ : state) {
    benchmark::DoNotOptimize(output::SplitAndGroupPress(LargestPress(), shares, {}));
  }
}

void BM_WriteItemsWithShares(benchmark::State& state) {
  const HoardSplit split = Split(LargestRecords(), HundredShares(), {});
  std::ofstream out("/dev/null", std::ios::binary);
  for (auto _ : state) {
    output::WriteItems(LargestPress(), out, &split);
    out.flush();
  }
}

void BM_WriteSplitAlone(benchmark::State& state) {
  const HoardSplit split = Split(LargestRecords(), HundredShares(), {});
  std::ofstream out("/dev/null", std::ios::binary);
  for (auto _ : state) {
    output::WriteSplit(output::SplitFormat::kJson, LargestPress(), split, out);
    out.flush();
  }
}

BENCHMARK(BM_SplitLargestPress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitLargestPressEqualShares)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitLargestPressMakingChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitLargestPressSellingValuables)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitAndGroupLargestPressEqualShares)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteItemsWithShares)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSplitAlone)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hoard

BENCHMARK_MAIN();
