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

Press RollPress(std::uint64_t seed, PressState state) {
  Press press{seed, std::move(state)};
  RandomDice dice(seed);
  RollTreasure(dice, press.state);
  return press;
}

}  // namespace hoard
