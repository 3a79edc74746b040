/*
 * Plays a fixed script of rolls to the code under test and reports departures from it as test
 * failures. The constructor checks that each roll is possible, Uniform compares a request with the
 * roll at next_ before handing out its result, and the destructor reports what was not drawn.
 * ADD_FAILURE records a failure without stopping anything, so Uniform also throws when it has no
 * fitting result to return.
 */
#include "dice/scripted_dice.h"

#include <gtest/gtest.h>

#include <utility>

namespace hoard::testing {

namespace {

std::string DescribeRange(int count, int lowest) {
  // count is the number of possible results, so the highest is lowest + count - 1: 11 results from
  // 2 up read as Between(2, 12).
  return lowest == 1 ? "D(" + std::to_string(count) + ")"
                     : "Between(" + std::to_string(lowest) + ", " +
                           std::to_string(lowest + count - 1) + ")";
}

}  // namespace

std::string Describe(const ScriptedRoll& roll) {
  return DescribeRange(roll.count, roll.lowest) + " -> " + std::to_string(roll.result);
}

std::string ShortName(std::span<const ScriptedRoll> rolls) {
  std::string name;
  for (const ScriptedRoll& roll : rolls) {
    if (!name.empty()) name += ' ';
    name += roll.lowest == 1
                ? "d" + std::to_string(roll.count)
                : std::to_string(roll.lowest) + "-" + std::to_string(roll.lowest + roll.count - 1);
    name += "=" + std::to_string(roll.result);
  }
  return name;
}

ScriptedDice::ScriptedDice(std::initializer_list<ScriptedRoll> rolls)
    : ScriptedDice(std::vector<ScriptedRoll>(rolls)) {}

ScriptedDice::ScriptedDice(std::vector<ScriptedRoll> rolls) : rolls_(std::move(rolls)) {
  for (std::size_t i = 0; i < rolls_.size(); ++i) {
    const ScriptedRoll& roll = rolls_[i];
    // lowest + count is one past the highest result, so D(6, 7) is refused because 7 >= 1 + 6.
    if (roll.count < 1 || roll.result < roll.lowest || roll.result >= roll.lowest + roll.count) {
      ADD_FAILURE() << "scripted roll " << i + 1 << " cannot come up: " << Describe(roll);
    }
  }
}

ScriptedDice::~ScriptedDice() {
  if (next_ < rolls_.size()) {
    ADD_FAILURE() << rolls_left() << " scripted roll(s) left unused, the first being roll "
                  << next_ + 1 << ": " << Describe(rolls_[next_]);
  }
}

int ScriptedDice::Uniform(int count, int lowest) {
  if (next_ >= rolls_.size()) {
    ADD_FAILURE() << "roll " << next_ + 1
                  << " asked for past the end of the script: " << DescribeRange(count, lowest);
    throw ScriptMismatch("roll past the end of the script");
  }
  const ScriptedRoll& expected = rolls_[next_];
  if (expected.count != count || expected.lowest != lowest) {
    ADD_FAILURE() << "roll " << next_ + 1 << " asked for " << DescribeRange(count, lowest)
                  << " but the script holds " << Describe(expected);
    throw ScriptMismatch("roll of another range than scripted");
  }
  // Reached on a match alone: a refused roll stays in the script, and the destructor reports it
  // too unless it is drawn later.
  ++next_;
  return expected.result;
}

std::string RollOneItem(ItemGenerator generate, std::vector<ScriptedRoll> rolls) {
  ScriptedDice dice(std::move(rolls));
  std::string item;
  generate(dice, {&item, 1});
  return item;
}

}  // namespace hoard::testing
