// Times whole presses of "Roll Treasure" through the same RollTreasure the window calls.
#include <benchmark/benchmark.h>

#include "app/press.h"
#include "dice/dice.h"

namespace hoard {
namespace {

void RollPress(benchmark::State& state, int quantity) {
  FormState form;
  form.quantities.fill(quantity);
  RandomDice dice(2026);
  for (auto _ : state) {
    RollTreasure(form, dice);
    benchmark::DoNotOptimize(form.results.magic_item.data());
  }
}

// Every counter at 32767, both switches on: the largest press the window allows.
void BM_LargestPress(benchmark::State& state) { RollPress(state, kMaxQuantity); }
BENCHMARK(BM_LargestPress)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5);

// One hoard of every type.
void BM_OneHoardOfEachType(benchmark::State& state) { RollPress(state, 1); }
BENCHMARK(BM_OneHoardOfEachType)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hoard

BENCHMARK_MAIN();
