/*
 * Pins down the texts and the dice use of RollScrolls by scripting every die and comparing the
 * result with an exact string. Each test builds its dice from a list of rolls, lets RollScrolls
 * fill an array of strings, and compares the array with the expected names. The rolls must stand
 * in the order the code draws them, so a draw added, dropped or moved in the scroll code calls for
 * new scripts here. Scrolls without spells need one d100 each, while spell scrolls go on to draw a
 * count, a class and two rolls per spell. The last test covers the overload for RandomDice.
 */
#include "items/scrolls.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "dice/scripted_dice.h"
#include "items/item_cases.h"
#include "testing/roll_case.h"

namespace hoard {
namespace {

using testing::D;

// One d100 roll and the whole text it must give.
struct KindCase {
  int roll;
  std::string text;
};

// Takes the first and the last roll of each row that names no spells, so a bound moved by one
// shows up: 6 and 13 both give the cursed scroll, while 31 is a row of a single roll. Rolls 14, 64
// and 72 to 96 are left out because they lead to spell scrolls, which need further dice.
TEST(RollScrolls, ScrollsWithoutSpells) {
  const KindCase cases[] = {
      {1, "Scroll of Communication"},
      {3, "Scroll of Communication"},
      {4, "Scroll of Creation"},
      {5, "Scroll of Creation"},
      {6, "Cursed Scroll"},
      {13, "Cursed Scroll"},
      {15, "Scroll of Equipment"},
      {17, "Scroll of Equipment"},
      {18, "Scroll of Illumination"},
      {19, "Scroll of Illumination"},
      {20, "Scroll of Mages"},
      {21, "Scroll of Mages"},
      {22, "Map to Normal Treasure"},
      {25, "Map to Normal Treasure"},
      {26, "Map to Magical Treasure"},
      {28, "Map to Magical Treasure"},
      {29, "Map to Combined Treasure"},
      {30, "Map to Combined Treasure"},
      {31, "Map to Special Treasure"},
      {32, "Scroll of Mapping"},
      {34, "Scroll of Mapping"},
      {35, "Scroll of Portals"},
      {36, "Scroll of Portals"},
      {37, "Scroll of Protection from Elementals"},
      {42, "Scroll of Protection from Elementals"},
      {43, "Scroll of Protection from Lycanthropes"},
      {50, "Scroll of Protection from Lycanthropes"},
      {51, "Scroll of Protection from Magic"},
      {54, "Scroll of Protection from Magic"},
      {55, "Scroll of Protection from Undead"},
      {61, "Scroll of Protection from Undead"},
      {62, "Scroll of Questioning"},
      {63, "Scroll of Questioning"},
      {65, "Scroll of Seeing"},
      {66, "Scroll of Seeing"},
      {67, "Scroll of Shelter"},
      {68, "Scroll of Shelter"},
      {69, "Scroll of Spell Catching"},
      {71, "Scroll of Spell Catching"},
      {97, "Scroll of Trapping"},
      {98, "Scroll of Trapping"},
      {99, "Scroll of Truth"},
      {100, "Scroll of Truth"},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.roll);
    // The d100 is the whole script, since these scrolls are finished after one draw.
    testing::ScriptedDice dice{D(100, c.roll)};
    std::array<std::string, 1> items;
    RollScrolls(dice, SpellListKind::kStandard, items);
    EXPECT_EQ(items[0], c.text);
    // No spell is picked, so no reseed may happen either.
    EXPECT_EQ(dice.reseeds(), 0);
  }
}

// A spell scroll with its full script. The field spells is the number of spells in text, and also
// the number of reseeds the dice must report.
struct SpellScrollCase {
  const char* name;
  std::vector<testing::ScriptedRoll> rolls;
  std::string text;
  int spells;
};

// Names the case by its name, so that test names stay short and the same in every build.
void PrintTo(const SpellScrollCase& c, std::ostream* os) { *os << c.name; }

class SpellScrollTest : public ::testing::TestWithParam<SpellScrollCase> {};

// Traced for TwoSpellsOfDifferentLevels: 96 is the last roll of the spell scroll row, 51 the first
// that gives two spells, and 1 picks the magic-user. The pairs 29 and 12, then 100 and 12, pick
// Web and Timestop. The other cases also sit on bounds, such as 50, 83 and 84 for the count and
// 70, 71, 95 and 96 for the class.
TEST_P(SpellScrollTest, NamesTheClassAndItsSpells) {
  const SpellScrollCase& c = GetParam();
  testing::ScriptedDice dice(c.rolls);
  std::array<std::string, 1> items;
  RollScrolls(dice, SpellListKind::kStandard, items);
  EXPECT_EQ(items[0], c.text);
  // Each spell brings one reseed, so this catches a wrong number of picks apart from the text.
  EXPECT_EQ(dice.reseeds(), c.spells);
}

// Rolls: scroll, number of spells, class, then a level and a list roll per spell.
INSTANTIATE_TEST_SUITE_P(
    Scrolls, SpellScrollTest,
    ::testing::Values(
        SpellScrollCase{"OneSpell",
                        {D(100, 72), D(100, 50), D(100, 70), D(100, 28), D(13, 12)},
                        "Scroll of Magic User Spells: Sleep",
                        1},
        SpellScrollCase{
            "TwoSpellsOfDifferentLevels",
            {D(100, 96), D(100, 51), D(100, 1), D(100, 29), D(13, 12), D(100, 100), D(12, 12)},
            "Scroll of Magic User Spells: Web, Timestop",
            2},
        // Scroll form: the reversible spell keeps its "*" and draws no form roll.
        SpellScrollCase{"ThreeClericSpells",
                        {D(100, 80), D(100, 84), D(100, 71), D(100, 34), D(8, 1), D(100, 35),
                         D(8, 8), D(100, 100), D(6, 6)},
                        "Scroll of Clerical Spells: Cure Light Wounds*, Speak With Animals, "
                        "Wizardry",
                        3},
        SpellScrollCase{
            "DruidSpellsOfOneLevelTwice",
            {D(100, 90), D(100, 83), D(100, 96), D(100, 1), D(4, 3), D(100, 1), D(4, 3)},
            "Scroll of Druidic Spells: Locate, Locate",
            2},
        SpellScrollCase{"SharedSpellWithoutMark",
                        {D(100, 90), D(100, 1), D(100, 95), D(100, 59), D(8, 5)},
                        "Scroll of Clerical Spells: Locate Object",
                        1},
        // A suffix makes a spell scroll; its number roll is drawn but read as 2: one spell.
        SpellScrollCase{"Delay",
                        {D(100, 14), D(100, 100), D(100, 100), D(100, 1), D(4, 3)},
                        "Scroll of Druidic Spells: Locate (Delay)",
                        1},
        SpellScrollCase{"Repetition",
                        {D(100, 64), D(100, 60), D(100, 95), D(100, 76), D(8, 3)},
                        "Scroll of Clerical Spells: Cure Disease* (Repitition)",
                        1}),
    hoard::testing::CaseName());

// Rolls three scrolls from one script of 5 + 5 + 1 draws. The first two differ only in their first
// roll, 14 against 72, so " (Delay)" in the second text would mean that the suffix had outlived
// its scroll. The map at the end shows that the draws stay in step from one entry to the next.
TEST(RollScrolls, FillsEveryEntryAndClearsTheSuffixForEachScroll) {
  testing::ScriptedDice dice{D(100, 14), D(100, 1), D(100, 1), D(100, 1), D(13, 1),  D(100, 72),
                             D(100, 1),  D(100, 1), D(100, 1), D(13, 1),  D(100, 31)};
  std::array<std::string, 3> items;
  RollScrolls(dice, SpellListKind::kStandard, items);
  EXPECT_EQ(items, (std::array<std::string, 3>{"Scroll of Magic User Spells: Analyze (Delay)",
                                               "Scroll of Magic User Spells: Analyze",
                                               "Map to Special Treasure"}));
}

// The parameter type of each lambda chooses the overload of RollScrolls: RandomDice& the direct
// one, Dice& the general one. Both must use the same spell lists, or the texts could differ for a
// reason other than the dice.
TEST(RollScrolls, DrawingDirectlyFromRandomDiceGivesTheSameTexts) {
  testing::ExpectDirectDrawsAlike(
      [](RandomDice& dice, std::span<std::string> items) {
        RollScrolls(dice, SpellListKind::kExpanded, items);
      },
      [](Dice& dice, std::span<std::string> items) {
        RollScrolls(dice, SpellListKind::kExpanded, items);
      });
}

}  // namespace
}  // namespace hoard
