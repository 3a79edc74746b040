/*
 * Checks the dice in three ways. The mapping from fraction to roll is held against a table of
 * exact cases. RandomDice is judged by how often its values come up and by pairs of equally seeded
 * dice that must draw alike after taking different paths. What Dice derives from Uniform runs on
 * ScriptedDice, where each roll is known beforehand. Seeds are fixed, so the frequency bounds give
 * the same verdict on each run.
 */
#include "dice/dice.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <set>
#include <vector>

#include "dice/scripted_dice.h"

namespace hoard {
namespace {

constexpr std::uint32_t kLargestFraction = (1u << kFractionBits) - 1;

struct FractionCase {
  std::uint32_t fraction;
  int count;
  int lowest;
  int expected;
};

void PrintTo(const FractionCase& c, std::ostream* os) {
  *os << c.fraction << " in " << c.count << " from " << c.lowest;
}

class UniformFromFractionTest : public ::testing::TestWithParam<FractionCase> {};

TEST_P(UniformFromFractionTest, MapsFractionOntoRange) {
  const FractionCase& c = GetParam();
  EXPECT_EQ(UniformFromFraction(c.fraction, c.count, c.lowest), c.expected);
}

// The largest fraction in 100 gives 16777215 * 100 >> 24 = 99, plus 1 is 100, so the top of the
// range is reached and not passed; 1u << 23 is exactly half, giving 50 + 1 = 51.
INSTANTIATE_TEST_SUITE_P(
    Ranges, UniformFromFractionTest,
    ::testing::Values(FractionCase{0, 1, 7, 7}, FractionCase{kLargestFraction, 1, 7, 7},
                      FractionCase{0, 100, 1, 1}, FractionCase{kLargestFraction, 100, 1, 100},
                      FractionCase{1u << 23, 100, 1, 51}, FractionCase{kLargestFraction, 11, 2, 12},
                      FractionCase{kLargestFraction, 32767, 1, 32767},
                      FractionCase{kLargestFraction, 100000, 1, 100000},
                      FractionCase{kLargestFraction, 1 << kFractionBits, 0,
                                   (1 << kFractionBits) - 1},
                      // A fraction just below 1/6 is still the first face of a d6.
                      FractionCase{(1u << kFractionBits) / 6, 6, 1, 1},
                      FractionCase{(1u << kFractionBits) / 6 + 1, 6, 1, 2}));

TEST(RandomDice, D100StaysInRangeAndReachesEveryValue) {
  RandomDice dice(1);
  // Indexed by the roll itself, so places 0 and 101 stay empty. The ASSERTs come before the
  // increment, as a roll out of range must end the test before it is used as an index.
  std::array<int, 102> seen{};
  for (int i = 0; i < 100000; ++i) {
    const int roll = dice.D100();
    ASSERT_GE(roll, 1);
    ASSERT_LE(roll, 100);
    ++seen[roll];
  }
  for (int value = 1; value <= 100; ++value) EXPECT_GT(seen[value], 0) << value;
}

TEST(RandomDice, UniformRangeIsFlatNotASumOfDice) {
  // 2 to 12 is one roll over eleven values: the ends come up as often as the middle.
  RandomDice dice(2);
  constexpr int kDraws = 220000;
  std::array<int, 13> seen{};
  for (int i = 0; i < kDraws; ++i) ++seen[dice.Uniform(11, 2)];
  // 20000 draws for each value, give or take 800. The sum of two d6 would give 2 only about 6100
  // times and 7 about 36700 times.
  const double expected = kDraws / 11.0;
  for (int value = 2; value <= 12; ++value) {
    EXPECT_NEAR(seen[value], expected, expected * 0.04) << value;
  }
  EXPECT_EQ(seen[0] + seen[1], 0);
}

TEST(RandomDice, ChanceSucceedsAsOftenAsItsPercent) {
  RandomDice dice(3);
  constexpr int kTests = 200000;
  for (int percent : {0, 5, 35, 100}) {
    int successes = 0;
    for (int i = 0; i < kTests; ++i) successes += dice.Chance(percent) ? 1 : 0;
    EXPECT_NEAR(successes, kTests * percent / 100.0, kTests * 0.005) << percent;
  }
}

TEST(Chance, ComparesItsOwnRollWithThePercent) {
  testing::ScriptedDice dice{testing::D(100, 25), testing::D(100, 26), testing::D(100, 100),
                             testing::D(100, 1)};
  EXPECT_TRUE(dice.Chance(25));
  EXPECT_FALSE(dice.Chance(25));
  EXPECT_TRUE(dice.Chance(100));
  EXPECT_FALSE(dice.Chance(0));
}

// Moves the dice on by n draws, so comparing the draws of two dice also compares where their
// sequences stand. With 2^20 values a roll, two unrelated runs hardly ever agree by chance.
std::vector<int> Draws(Dice& dice, int n) {
  std::vector<int> draws;
  draws.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) draws.push_back(dice.Uniform(1 << 20, 0));
  return draws;
}

TEST(RandomDice, SameSeedRepeatsWholeRunsWithReseeds) {
  RandomDice first(42);
  RandomDice second(42);
  for (int press = 0; press < 3; ++press) {
    first.Reseed();
    second.Reseed();
    EXPECT_EQ(Draws(first, 20), Draws(second, 20));
  }
  RandomDice other(43);
  other.Reseed();
  RandomDice again(42);
  again.Reseed();
  // Both dice have reseeded once and so mixed in the same counter; only the seed sets them apart.
  EXPECT_NE(Draws(other, 20), Draws(again, 20));
}

TEST(UniformUpTo, DrawsOnlyTheRollsAskedForAndLeavesTheRestAtLowest) {
  // The call with drawn 0 must leave the script alone: a roll taken there would ask for a d6 where
  // the script holds 3 to 5, and throw.
  testing::ScriptedDice dice{testing::D(6, 4), testing::Between(3, 5, 5), testing::D(6, 2)};
  EXPECT_EQ(dice.UniformUpTo<2>(1, 6, 1), (std::array<int, 2>{4, 1}));
  EXPECT_EQ(dice.UniformUpTo<2>(0, 6, 1), (std::array<int, 2>{1, 1}));
  EXPECT_EQ(dice.UniformUpTo<1>(1, 3, 3), (std::array<int, 1>{5}));
  EXPECT_EQ(dice.UniformUpTo<3>(1, 6, 1), (std::array<int, 3>{2, 1, 1}));
}

TEST(RandomDice, UniformUpToRollsAndMovesOnAsItsRollsDrawnOneByOne) {
  // Every count of rolls drawn, with a roll drawn before so the sequence is under way.
  for (int drawn = 0; drawn <= 3; ++drawn) {
    RandomDice direct(11);
    RandomDice up_to(11);
    EXPECT_EQ(up_to.Uniform(20, 1), direct.Uniform(20, 1));
    std::array<int, 3> expected{7, 7, 7};
    for (int i = 0; i < drawn; ++i) expected[static_cast<std::size_t>(i)] = direct.Uniform(9, 7);
    EXPECT_EQ(up_to.UniformUpTo<3>(drawn, 9, 7), expected) << drawn;
    // Catches a state moved past all three outputs instead of the first drawn ones, which the
    // rolls alone would not show.
    EXPECT_EQ(Draws(up_to, 5), Draws(direct, 5)) << drawn;
  }
}

std::uint64_t FrozenClock() { return 1234567; }

TEST(RollLocally, DrawsAndLeavesTheDiceAsDrawingFromThemDirectly) {
  RandomDice direct(42);
  RandomDice local(42);
  std::array<int, 3> direct_rolls{};
  std::array<int, 3> local_rolls{};
  for (int& roll : direct_rolls) roll = direct.D100();
  direct.Reseed();
  RollLocally(local, [&local_rolls](RandomDice& dice) {
    for (int& roll : local_rolls) roll = dice.D100();
    dice.Reseed();
  });
  EXPECT_EQ(local_rolls, direct_rolls);
  // The dice go on from where the local copy ended, reseeds counted.
  for (int i = 0; i < 3; ++i) {
    // The first pass compares the engine states copied back. Later passes need the reseed count as
    // well, since dice without a clock mix it in at Reseed.
    EXPECT_EQ(local.D100(), direct.D100());
    local.Reseed();
    direct.Reseed();
  }
}

TEST(RandomDice, ReseedsWithinOneClockTickNeverRepeatDraws) {
  for (bool draws_between : {true, false}) {
    RandomDice dice(7, FrozenClock);
    std::set<std::vector<int>> after_reseed;
    for (int i = 0; i < 10; ++i) {
      dice.Reseed();
      after_reseed.insert(Draws(dice, 4));
      if (draws_between) Draws(dice, 3);
    }
    EXPECT_EQ(after_reseed.size(), 10u) << "draws between reseeds: " << draws_between;
  }
}

TEST(RandomDice, ReseedMixesTheClockIntoTheStateInsteadOfReplacingIt) {
  RandomDice first(1, FrozenClock);
  RandomDice second(2, FrozenClock);
  first.Reseed();
  second.Reseed();
  // Both reseeds read the same clock value, so equal draws would mean that the seeds had been
  // lost.
  EXPECT_NE(Draws(first, 8), Draws(second, 8));
}

TEST(RandomDice, FractionsHaveTwentyFourBits) {
  RandomDice dice(5);
  std::uint32_t all_bits = 0;
  for (int i = 0; i < 1000; ++i) {
    const std::uint32_t fraction = dice.NextFraction();
    ASSERT_LE(fraction, kLargestFraction);
    all_bits |= fraction;
  }
  // Equal only if every one of the 24 bits was set in some draw.
  EXPECT_EQ(all_bits, kLargestFraction);
}

}  // namespace
}  // namespace hoard
