// Times whole presses of "Roll Treasure" through the same RollTreasure the window calls, and
// the floor under the largest of them: the draws it makes and the bytes it yields, with nothing
// else, so that every press time can be read as a multiple of the floor measured in the same
// run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "bench/floor.h"
#include "core/roll_treasure.h"
#include "dice/dice.h"

namespace hoard {
namespace {

// Production dice that count what a press asks of them.
class CountingDice final : public Dice {
 public:
  explicit CountingDice(std::uint64_t seed) : dice_(seed) {}

  int Uniform(int count, int lowest) override {
    ++draws_;
    return dice_.Uniform(count, lowest);
  }
  void Reseed() override {
    ++reseeds_;
    dice_.Reseed();
  }

  std::int64_t draws() const { return draws_; }
  std::int64_t reseeds() const { return reseeds_; }

 private:
  RandomDice dice_;
  std::int64_t draws_ = 0;
  std::int64_t reseeds_ = 0;
};

constexpr std::uint64_t kSeed = 2026;

// The form of the largest press the window allows: every counter at 32767, both switches on.
PressState LargestForm() {
  PressState form;
  form.quantities.fill(kMaxQuantity);
  return form;
}

// What the largest press asks of the dice and what it writes: its draws, its reseeds and the
// text of every result field, one after the other.
struct PressWork {
  std::int64_t draws;
  std::int64_t reseeds;
  std::string text;
};

const PressWork& LargestPressWork() {
  static const PressWork work = [] {
    PressState form = LargestForm();
    CountingDice dice(kSeed);
    RollTreasure(dice, form);
    PressWork counted{dice.draws(), dice.reseeds(), {}};
    for (const ResultFieldName& field : kResultFieldNames) counted.text += form.results.*field.text;
    return counted;
  }();
  return work;
}

void Draw(const PressWork& work, RandomDice& dice) {
  benchmark::DoNotOptimize(floor::Draw(work.draws, work.reseeds, dice));
}

void Write(benchmark::State& state, const std::string& text) {
  std::FILE* file = std::tmpfile();
  if (file == nullptr) {
    state.SkipWithError("no temporary file to write to");
    return;
  }
  const bool written =
      std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
  if (std::fclose(file) != 0 || !written) state.SkipWithError("writing the floor's bytes failed");
}

void SetCounters(benchmark::State& state, const PressWork& work) {
  state.counters["draws"] = static_cast<double>(work.draws);
  state.counters["reseeds"] = static_cast<double>(work.reseeds);
  state.counters["bytes"] = static_cast<double>(work.text.size());
}

// The floor: as many draws and reseeds of the production dice as the largest press makes, then
// its bytes written to a file.
void BM_Floor(benchmark::State& state) {
  const PressWork& work = LargestPressWork();
  RandomDice dice(kSeed);
  for (auto _ : state) {
    Draw(work, dice);
    Write(state, work.text);
  }
  SetCounters(state, work);
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond)->Iterations(5);

// The two halves of the floor on their own.
void BM_FloorDraws(benchmark::State& state) {
  const PressWork& work = LargestPressWork();
  RandomDice dice(kSeed);
  for (auto _ : state) Draw(work, dice);
  SetCounters(state, work);
}
BENCHMARK(BM_FloorDraws)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FloorWrite(benchmark::State& state) {
  const PressWork& work = LargestPressWork();
  for (auto _ : state) Write(state, work.text);
  SetCounters(state, work);
}
BENCHMARK(BM_FloorWrite)->Unit(benchmark::kMillisecond)->Iterations(5);

// The floor as hyperfine sees a timed hoard-cli run to /dev/null, and as press_floor makes it:
// the draws, then the bytes in 64 KiB blocks to /dev/null, where writing costs next to nothing.
void BM_FloorDevNull(benchmark::State& state) {
  const PressWork& work = LargestPressWork();
  const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null < 0) {
    state.SkipWithError("no /dev/null to write to");
    return;
  }
  RandomDice dice(kSeed);
  for (auto _ : state) {
    Draw(work, dice);
    if (!floor::WriteInBlocks(null, static_cast<std::int64_t>(work.text.size()))) {
      state.SkipWithError("writing to /dev/null failed");
    }
  }
  ::close(null);
  SetCounters(state, work);
}
BENCHMARK(BM_FloorDevNull)->Unit(benchmark::kMillisecond)->Iterations(5);

void RollPress(benchmark::State& state, PressState form) {
  RandomDice dice(kSeed);
  for (auto _ : state) {
    RollTreasure(dice, form);
    benchmark::DoNotOptimize(form.results.magic_item.data());
  }
}

void BM_LargestPress(benchmark::State& state) { RollPress(state, LargestForm()); }
BENCHMARK(BM_LargestPress)->Unit(benchmark::kMillisecond)->Iterations(5);

// One hoard of every type.
void BM_OneHoardOfEachType(benchmark::State& state) {
  PressState form;
  form.quantities.fill(1);
  RollPress(state, form);
}
BENCHMARK(BM_OneHoardOfEachType)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hoard

BENCHMARK_MAIN();
