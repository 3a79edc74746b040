/*
 * Checks the text pieces and the choices behind them against exact strings. Each test loads a
 * script of rolls, listed in the order the code draws them, so a case fixes both the values and
 * the sequence of dice. The parameterized tests take their cases from the suite instantiated below
 * each of them. Many rolls sit at the edges of table rows, where a wrong bound would show.
 */
#include "arms/weapon_tables.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "arms/arms_testing.h"
#include "dice/scripted_dice.h"

namespace hoard {
namespace {

using testing::CaseName;
using testing::D;
using testing::ScriptedDice;
using testing::ScriptedRoll;
using testing::TextCase;

using SpecialPowerTest = testing::RollCaseTest<std::string>;

// One d100 settles the row here, Slicing included, because an edged weapon never enters the loop
// that rolls again.
TEST_P(SpecialPowerTest, EdgedWeaponTakesTheRowRolled) {
  const TextCase& c = GetParam();
  ScriptedDice dice(c.rolls);
  EXPECT_EQ(RollSpecialPower(dice, Edge::kEdged), c.expected);
}

// Draining adds 4 to its d4, so 1 reads 5 levels and 4 reads 8, and 28 is the first roll past that
// row. Wishing adds nothing, which makes a d4 of 1 the one case here that reaches the singular
// word.
INSTANTIATE_TEST_SUITE_P(
    Rows, SpecialPowerTest,
    ::testing::Values(TextCase{"First", {D(100, 1)}, " of Breathing"},
                      TextCase{"DeflectingTop", {D(100, 25)}, " of Deflecting"},
                      TextCase{"DrainingLeast", {D(100, 26), D(4, 1)}, " of Draining, 5 levels"},
                      TextCase{"DrainingMost", {D(100, 27), D(4, 4)}, " of Draining, 8 levels"},
                      TextCase{"AfterDraining", {D(100, 28)}, " of Extinguishing"},
                      TextCase{"Slicing", {D(100, 80)}, " of Slicing"},
                      TextCase{"SlicingTop", {D(100, 81)}, " of Slicing"},
                      TextCase{"Watching", {D(100, 99)}, " of Watching"},
                      TextCase{"OneWish", {D(100, 100), D(4, 1)}, " of Wishing, 1 wish"},
                      TextCase{"TwoWishes", {D(100, 100), D(4, 2)}, " of Wishing, 2 wishes"},
                      TextCase{"FourWishes", {D(100, 100), D(4, 4)}, " of Wishing, 4 wishes"}),
    CaseName());

using PowerWithoutEdgeTest = testing::RollCaseTest<std::string>;

TEST_P(PowerWithoutEdgeTest, RollsAgainAwayFromSlicing) {
  const TextCase& c = GetParam();
  ScriptedDice dice(c.rolls);
  EXPECT_EQ(RollSpecialPower(dice, Edge::kWithoutEdge), c.expected);
}

// In UntilAnotherPower the rolls 80, 81 and 80 all land on the Slicing row and are dropped, 26
// lands on Draining, and its d4 of 3 plus 4 gives 7 levels. Rolls 79 and 82, on either side of
// Slicing, stand at once.
INSTANTIATE_TEST_SUITE_P(
    Rows, PowerWithoutEdgeTest,
    ::testing::Values(
        TextCase{"NeighboursStand", {D(100, 79)}, " of Silencing"},
        TextCase{"AboveSlicing", {D(100, 82)}, " of Slowing"},
        // The d4 belongs to the row finally taken, never to a slicing roll.
        TextCase{"UntilAnotherPower",
                 {D(100, 80), D(100, 81), D(100, 80), D(100, 26), D(4, 3)},
                 " of Draining, 7 levels"},
        TextCase{"ThenWishing", {D(100, 81), D(100, 100), D(4, 1)}, " of Wishing, 1 wish"}),
    CaseName());

struct OpponentCase {
  int roll;
  const char* name;
};

TEST(OpponentTable, EveryRowAtItsBounds) {
  // Each row appears twice, with its lowest and its highest roll; the lowest is one more than the
  // high of the row before, as 7 follows Bugs at 6. A changed bound in kOpponentTable needs both
  // neighbouring entries changed here.
  const OpponentCase cases[] = {
      {1, "Bugs"},
      {6, "Bugs"},
      {7, "Constructs"},
      {9, "Constructs"},
      {10, "Dragonkind"},
      {15, "Dragonkind"},
      {16, "Enchanted Monsters"},
      {24, "Enchanted Monsters"},
      {25, "Giantkind"},
      {36, "Giantkind"},
      {37, "Lycanthropes"},
      {48, "Lycanthropes"},
      {49, "Planar Monsters"},
      {52, "Planar Monsters"},
      {53, "Regenerating Monsters"},
      {58, "Regenerating Monsters"},
      {59, "Reptiles and Dinosaurs"},
      {67, "Reptiles and Dinosaurs"},
      {68, "Spell-Immune Monsters"},
      {70, "Spell-Immune Monsters"},
      {71, "Spellcasters"},
      {76, "Spellcasters"},
      {77, "Undead"},
      {88, "Undead"},
      {89, "Water-Breathing Monsters"},
      {94, "Water-Breathing Monsters"},
      {95, "Weapon-Using Monsters"},
      {100, "Weapon-Using Monsters"},
  };
  for (const OpponentCase& c : cases) {
    ScriptedDice dice{D(100, c.roll)};
    // The result is a std::string_view, so this compares characters, not the address held in
    // c.name; the roll is printed to tell which entry failed.
    EXPECT_EQ(RollOpponent(dice), c.name) << c.roll;
  }
}

TEST(AppendOpponentBonus, KeepsTheSignedBlankBelowTen) {
  // One script serves all three calls, one d100 each: 77 is Undead, 2 is Bugs and 10 is
  // Dragonkind.
  ScriptedDice dice{D(100, 77), D(100, 2), D(100, 10)};
  std::string text = "Sword +2";
  AppendOpponentBonus(dice, text, 3);
  EXPECT_EQ(text, "Sword +2, + 3 vs. Undead");
  text.clear();
  AppendOpponentBonus(dice, text, 9);
  EXPECT_EQ(text, ", + 9 vs. Bugs");
  text.clear();
  AppendOpponentBonus(dice, text, 10);
  EXPECT_EQ(text, ", +10 vs. Dragonkind");
}

TEST(AppendBonus, WritesTheFixedPieces) {
  std::string text = "Mace";
  AppendBonus(text, 1);
  EXPECT_EQ(text, "Mace +1");
  AppendBonus(text, 5);
  EXPECT_EQ(text, "Mace +1 +5");
}

// The extra of a weapon whose bonus and special chance are given, on the weapons' extra table.
struct ExtraCase {
  const char* name;
  int bonus;
  int special_chance;
  int plus_five_extra_roll;
  // Drawing order: special roll, extra roll, then the opponent or power rolls. A failed special
  // roll ends the list.
  std::vector<ScriptedRoll> rolls;
  WeaponExtra extra;
  std::string text;
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const ExtraCase& c, std::ostream* os) { *os << c.name; }

class AppendExtraTest : public ::testing::TestWithParam<ExtraCase> {};

TEST_P(AppendExtraTest, SpecialRollThenExtraRoll) {
  const ExtraCase& c = GetParam();
  ScriptedDice dice(c.rolls);
  // Without an edge, so that the power roll of 80 in LowestPowerRoll is rolled again.
  const ExtraRules rules{kWeaponExtraTable, Edge::kWithoutEdge, c.plus_five_extra_roll};
  std::string text = "Club";
  EXPECT_EQ(AppendExtra(dice, text, rules, c.bonus, c.special_chance), c.extra);
  EXPECT_EQ(text, "Club" + c.text);
}

// AtChance: 40 meets a chance of 40, the extra roll 33 gives 1, and 1 + 1 makes 2. FiveReplaced:
// the extra roll 1 would give an opponent bonus, but 90 takes its place and selects a special
// power. FiveWithoutReplacement: 85 gives 5, and 5 + 5 reaches 10, the largest total allowed, so
// the blank goes.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppendExtraTest,
    ::testing::Values(ExtraCase{"AboveChance", 1, 40, 0, {D(100, 41)}, WeaponExtra::kNone, ""},
                      ExtraCase{"AtChance",
                                1,
                                40,
                                0,
                                {D(100, 40), D(100, 33), D(100, 25)},
                                WeaponExtra::kOpponentBonus,
                                ", + 2 vs. Giantkind"},
                      ExtraCase{"BonusAddsUp",
                                4,
                                15,
                                0,
                                {D(100, 1), D(100, 85), D(100, 1)},
                                WeaponExtra::kOpponentBonus,
                                ", + 9 vs. Bugs"},
                      ExtraCase{"LowestPowerRoll",
                                2,
                                30,
                                0,
                                {D(100, 30), D(100, 86), D(100, 80), D(100, 39)},
                                WeaponExtra::kSpecialPower,
                                " of Flaming"},
                      // A rule for +5 weapons leaves other bonuses alone.
                      ExtraCase{"ReplacementOnlyAtFive",
                                4,
                                15,
                                90,
                                {D(100, 15), D(100, 1), D(100, 1)},
                                WeaponExtra::kOpponentBonus,
                                ", + 5 vs. Bugs"},
                      ExtraCase{"FiveReplaced",
                                5,
                                10,
                                90,
                                {D(100, 10), D(100, 1), D(100, 95)},
                                WeaponExtra::kSpecialPower,
                                " of Watching"},
                      ExtraCase{"FiveWithoutReplacement",
                                5,
                                10,
                                0,
                                {D(100, 10), D(100, 85), D(100, 77)},
                                WeaponExtra::kOpponentBonus,
                                ", +10 vs. Undead"}),
    CaseName());

}  // namespace
}  // namespace hoard
