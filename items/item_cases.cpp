/*
 * Shared checks that run an item generator on scripted dice and compare the texts it writes. A
 * roll of the wrong range, one too many or one left over fails the test through the dice
 * themselves.
 */
#include "items/item_cases.h"

#include <gtest/gtest.h>

namespace hoard::testing {

void ExpectTexts(ItemGenerator generate, std::span<const TextCase> cases) {
  for (const TextCase& c : cases) {
    EXPECT_EQ(RollOneItem(generate, c.rolls), c.expected) << "the case of " << c.expected;
  }
}

void ExpectBothEnds(ItemGenerator generate, std::span<const RangeRow> rows,
                    const std::vector<ScriptedRoll>& then, const std::string& tail) {
  for (const RangeRow& row : rows) {
    for (const int roll : {row.low, row.high}) {
      // The d100 roll must come first, as the generator picks its row before it draws the rest.
      std::vector<ScriptedRoll> rolls{D(100, roll)};
      rolls.insert(rolls.end(), then.begin(), then.end());
      EXPECT_EQ(RollOneItem(generate, std::move(rolls)), row.text + tail) << "d100 roll " << roll;
    }
  }
}

void ExpectEntries(ItemGenerator generate, std::vector<ScriptedRoll> rolls,
                   const std::vector<std::string>& texts) {
  {
    // These dice are destroyed at the end of the inner block, so leftover rolls are reported
    // before the run without entries.
    ScriptedDice dice(std::move(rolls));
    std::vector<std::string> items(texts.size());
    generate(dice, items);
    EXPECT_EQ(items, texts);
    EXPECT_EQ(dice.reseeds(), 0) << "only spell picks reseed the dice";
  }
  // With an empty script, any draw fails the test and throws.
  ScriptedDice no_dice{};
  generate(no_dice, {});
}

}  // namespace hoard::testing
