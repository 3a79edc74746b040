/*
 * Holds the hoard seeds against known SplitMix64 outputs, and each hoard handed over against a
 * press rolled alone from its seed, so that a change in seeding, order or copied settings shows.
 */
#include "core/each_hoard.h"

#include <gtest/gtest.h>

#include <vector>

namespace hoard {
namespace {

TEST(HoardSeed, IsTheSplitMix64SequenceOfThePressSeed) {
  // SplitMix64's first outputs from 0 and from 1234567, as its reference implementation gives.
  EXPECT_EQ(HoardSeed(0, 0), 0xe220a8397b1dcdafULL);
  EXPECT_EQ(HoardSeed(0, 1), 0x6e789e6aa1b965f4ULL);
  EXPECT_EQ(HoardSeed(0, 2), 0x06c45d188009454fULL);
  EXPECT_EQ(HoardSeed(1234567, 0), 0x599ed017fb08fc85ULL);
}

TEST(RollEachHoard, RollsEveryHoardInOrderAsThePressItsSeedRollsAlone) {
  PressState state;
  state.quantities['A' - 'A'] = 2;
  state.quantities['H' - 'A'] = 1;
  state.quantities['V' - 'A'] = 3;
  state.title = "Lair";
  state.expanded_spells = false;
  std::vector<Press> hoards;
  // Each press is copied out, as the one handed over is rolled into again for the next hoard.
  RollEachHoard(42, state, Records::kKept,
                [&hoards](const Press& hoard) { hoards.push_back(hoard); });
  // More than six hoards would read past the end of types below, so the test stops here on a wrong
  // count.
  ASSERT_EQ(hoards.size(), 6u);
  // Type indexes count from A as 0, so H is 7 and V is 21.
  const std::vector<int> types{0, 0, 7, 21, 21, 21};
  for (std::size_t i = 0; i < hoards.size(); ++i) {
    const Press& hoard = hoards[i];
    EXPECT_EQ(hoard.seed, HoardSeed(42, i));
    PressState alone;
    alone.quantities[types[i]] = 1;
    alone.title = "Lair";
    alone.expanded_spells = false;
    EXPECT_EQ(hoard.state.quantities, alone.quantities) << i;
    ASSERT_TRUE(hoard.records);
    const Press again = RollPress(hoard.seed, alone, Records::kKept);
    for (const ResultFieldName& field : kResultFieldNames) {
      EXPECT_EQ(hoard.state.results.*field.text, again.state.results.*field.text)
          << i << " " << field.name;
    }
    EXPECT_EQ(hoard.records->coins, again.records->coins) << i;
    // These records are compared by number alone; the list texts themselves were compared above.
    EXPECT_EQ(hoard.records->gems.size(), again.records->gems.size()) << i;
    EXPECT_EQ(hoard.records->magic_items.size(), again.records->magic_items.size()) << i;
  }
}

TEST(RollEachHoard, RollsNothingForAPressWithoutHoards) {
  int hoards = 0;
  RollEachHoard(1, PressState(), Records::kNone, [&hoards](const Press&) { ++hoards; });
  EXPECT_EQ(hoards, 0);
}

}  // namespace
}  // namespace hoard
