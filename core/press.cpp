/*
 * Turns a seed and a state into a rolled press. Both entry points meet in one function, which
 * moves the state into the press and lets the dice write into it there.
 */
#include "core/press.h"

#include <random>
#include <utility>

#include "core/roll_treasure.h"
#include "dice/dice.h"

namespace hoard {

std::uint64_t FreshSeed() {
  std::random_device device;
  const std::uint64_t high = device();
  const std::uint64_t low = device();
  return (high << 32) | low;
}

Press RollPress(std::uint64_t seed, PressState state, Records records) {
  return RollPressWithListLimits(seed, std::move(state), records, std::nullopt);
}

Press RollPressWithListLimits(std::uint64_t seed, PressState state, Records records,
                              const std::optional<PrintLimits>& list_limits) {
  Press press{seed, std::move(state), std::nullopt};
  // The records must exist before the roll, as their presence picks the recording path.
  if (records == Records::kKept) press.records.emplace();
  RandomDice dice(seed);
  if (press.records) {
    RollTreasureWithRecords(dice, press.state, *press.records, list_limits);
  } else {
    RollTreasure(dice, press.state, list_limits);
  }
  return press;
}

}  // namespace hoard
