/*
 * Shared checks for item generators: most compare the texts from scripted rolls with expected
 * ones, and the last compares two generators run from equal seeds.
 */
#include "items/item_cases.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace hoard::testing {

void ExpectTexts(ItemGenerator generate, std::span<const TextCase> cases) {
  for (const TextCase& c : cases) {
    EXPECT_EQ(RollOneItem(generate, c.rolls), c.expected) << "the case of " << c.expected;
  }
}

void ExpectBothEnds(ItemGenerator generate, std::span<const RangeRow> rows,
                    const std::vector<ScriptedRoll>& then, const std::string& tail) {
  for (const RangeRow& row : rows) {
    // A row whose low equals its high is simply tried twice.
    for (const int roll : {row.low, row.high}) {
      std::vector<ScriptedRoll> rolls{D(100, roll)};
      // Copied, not moved, because every roll of every row needs the same following rolls.
      rolls.insert(rolls.end(), then.begin(), then.end());
      EXPECT_EQ(RollOneItem(generate, std::move(rolls)), row.text + tail) << "d100 roll " << roll;
    }
  }
}

void ExpectEntries(ItemGenerator generate, std::vector<ScriptedRoll> rolls,
                   const std::vector<std::string>& texts) {
  {
    ScriptedDice dice(std::move(rolls));
    std::vector<std::string> items(texts.size());
    generate(dice, items);
    EXPECT_EQ(items, texts);
    EXPECT_EQ(dice.reseeds(), 0) << "only spell picks reseed the dice";
  }
  // An empty span with an empty script: the generator has no roll to draw on.
  ScriptedDice no_dice{};
  generate(no_dice, {});
}

void ExpectDirectDrawsAlike(DirectItemGenerator direct, ItemGenerator through_dice) {
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    RandomDice direct_dice(seed);
    RandomDice dice(seed);
    // The 200-character filler exposes a generator that appends to an entry or leaves part of its
    // old text.
    std::vector<std::string> direct_items(3000, std::string(200, '#'));
    std::vector<std::string> items(direct_items.size());
    direct(direct_dice, direct_items);
    through_dice(dice, items);
    EXPECT_EQ(direct_items, items) << "seed " << seed;
    // Equal next fractions show that both paths used up the same draws, which equal texts alone
    // would not prove.
    EXPECT_EQ(direct_dice.NextFraction(), dice.NextFraction()) << "seed " << seed;
  }
}

}  // namespace hoard::testing
