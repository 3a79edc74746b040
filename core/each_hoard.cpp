/*
 * Rolls a press one hoard at a time, giving each hoard dice seeded from the press seed and the
 * hoard's running index alone, so that one can be rolled again without those before it.
 */
#include "core/each_hoard.h"

#include "core/roll_treasure.h"
#include "dice/dice.h"

namespace hoard {
namespace {

constexpr std::uint64_t kGoldenGamma = 0x9e3779b97f4a7c15ULL;

std::uint64_t SplitMix64Finalizer(std::uint64_t x) {
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

}  // namespace

std::uint64_t HoardSeed(std::uint64_t seed, std::uint64_t index) {
  return SplitMix64Finalizer(seed + (index + 1) * kGoldenGamma);
}

void RollEachHoard(std::uint64_t seed, const PressState& state, Records records,
                   const std::function<void(const Press&)>& hoard) {
  // One press is rolled into again and again, so that its texts' room is reused.
  Press press{0, state};
  // The loops take their counts from the caller's state, since this copy holds just the hoard
  // being rolled.
  press.state.quantities.fill(0);
  if (records == Records::kKept) press.records.emplace();
  std::uint64_t index = 0;
  for (int type = 0; type < kTreasureTypeCount; ++type) {
    press.state.quantities[type] = 1;
    // index runs on across types: with A 2 and H 1, the H hoard gets index 2.
    for (int unit = 0; unit < state.quantities[type]; ++unit, ++index) {
      press.seed = HoardSeed(seed, index);
      RandomDice dice(press.seed);
      if (press.records) {
        RollTreasureWithRecords(dice, press.state, *press.records);
      } else {
        RollTreasure(dice, press.state);
      }
      hoard(press);
    }
    press.state.quantities[type] = 0;
  }
}

}  // namespace hoard
