/*
 * Makes presses: RollPress rolls the results straight into the form it was given, with dice
 * started from the seed.
 */
#include "app/output/press.h"

#include <random>
#include <utility>

#include "app/roll_treasure.h"
#include "dice/dice.h"

namespace hoard::output {

std::uint64_t FreshSeed() {
  std::random_device device;
  // Each call gives 32 bits, so two fill the seed.
  const std::uint64_t high = device();
  const std::uint64_t low = device();
  return (high << 32) | low;
}

Press RollPress(std::uint64_t seed, FormState form) {
  Press press{seed, std::move(form)};
  RandomDice dice(seed);
  RollTreasure(dice, press.form);
  return press;
}

}  // namespace hoard::output
