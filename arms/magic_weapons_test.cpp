/*
 * Checks the magic weapon generator in two ways. Scripted dice hand it known rolls and compare the
 * exact text, which pins the order of the rolls, the row limits and the rerolls. Random dice then
 * fill a large batch, and every text is held against a grammar and rules written out here rather
 * than taken from the generator's tables. A new roll in the generator, or a changed order, means
 * rewriting the scripts, since each roll names its die as well as its result.
 */
#include "arms/magic_weapons.h"

#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "arms/arms_testing.h"
#include "dice/dice.h"
#include "dice/scripted_dice.h"

namespace hoard {
namespace {

using testing::CaseName;
using testing::D;
using testing::ScriptedDice;
using testing::ScriptedRoll;
using testing::TextCase;

using RollMagicWeaponsTest = testing::RollCaseTest<std::string>;

// In the plain case, 29 is a dagger, 1 gives +1 with a chance of 40, 41 just misses that chance,
// and 85 is one too low for intelligence. Four rolls are the fewest a weapon takes.
TEST_P(RollMagicWeaponsTest, RollsOneWeapon) {
  // For the highest total, 76 is a mace and 98 gives +4 with a chance of 15. The special roll of
  // 15 just meets it, the extra roll of 85 adds 5 to make 9, and the opponent roll of 1 names the
  // bugs.
  EXPECT_EQ(testing::RollOneItem(RollMagicWeapons, GetParam().rolls), GetParam().expected);
}

// Rolls per weapon: weapon [net size d7 or pole arm d13], bonus, special roll, [extra roll,
// opponent or power rolls], intelligence roll, [talents]; never a curse roll.
INSTANTIATE_TEST_SUITE_P(
    Cases, RollMagicWeaponsTest,
    ::testing::Values(
        TextCase{"Plain", {D(100, 29), D(100, 1), D(100, 41), D(100, 85)}, "Dagger +1"},
        TextCase{"FirstRow", {D(100, 9), D(100, 60), D(100, 41), D(100, 1)}, "Battle Axe +1"},
        TextCase{"LastRow", {D(100, 100), D(100, 61), D(100, 31), D(100, 1)}, "Whip +2"},
        TextCase{"ReturningBola",
                 {D(100, 23), D(100, 74), D(100, 31), D(100, 1)},
                 "Bola (returning) +2"},
        TextCase{"ColumnAThree", {D(100, 57), D(100, 75), D(100, 21), D(100, 1)}, "Javalin +3"},
        TextCase{"ColumnBThree",
                 {D(100, 56), D(100, 82), D(100, 21), D(100, 1)},
                 "Throwing Hammer (returning) +3"},
        TextCase{"ColumnAFour",
                 {D(100, 60), D(100, 96), D(100, 16), D(100, 1)},
                 "Javalin (returning) +4"},
        TextCase{
            "SmallNet", {D(100, 77), D(7, 2), D(100, 75), D(100, 21), D(100, 1)}, "Small Net +3"},
        TextCase{"MammothReturningNet",
                 {D(100, 79), D(7, 7), D(100, 1), D(100, 41), D(100, 1)},
                 "Mammoth Net (returning) +1"},
        TextCase{"VerySmallNet",
                 {D(100, 78), D(7, 1), D(100, 51), D(100, 31), D(100, 1)},
                 "Very Small Net +2"},
        TextCase{"Glaive", {D(100, 80), D(13, 7), D(100, 88), D(100, 31), D(100, 1)}, "Glaive +2"},
        TextCase{"Voulge", {D(100, 84), D(13, 13), D(100, 89), D(100, 21), D(100, 1)}, "Voulge +3"},
        TextCase{"OpponentBonus",
                 {D(100, 65), D(100, 61), D(100, 30), D(100, 34), D(100, 37), D(100, 1)},
                 "Mace +2, + 4 vs. Lycanthropes"},
        TextCase{"OpponentBonusFromThirtyThree",
                 {D(100, 44), D(100, 1), D(100, 40), D(100, 33), D(100, 89), D(100, 1)},
                 "War Hammer +1, + 2 vs. Water-Breathing Monsters"},
        TextCase{"HighestTotalIsNine",
                 {D(100, 76), D(100, 98), D(100, 15), D(100, 85), D(100, 1), D(100, 1)},
                 "Mace +4, + 9 vs. Bugs"},
        TextCase{"PowerFromEightySix",
                 {D(100, 16), D(100, 50), D(100, 40), D(100, 86), D(100, 39), D(100, 1)},
                 "Hand Axe (returning) +1 of Flaming"},
        // A +5 weapon's extra roll is made but always counts as a special power.
        TextCase{"FiveAlwaysGetsAPower",
                 {D(100, 85), D(100, 97), D(100, 10), D(100, 1), D(100, 95), D(100, 1)},
                 "Spear +5 of Watching"},
        TextCase{"FiveAboveItsChance",
                 {D(100, 95), D(100, 100), D(100, 11), D(100, 1)},
                 "Spear (returning) +5"},
        // Column C's +5 has a chance of 19.
        TextCase{"ColumnCFiveAtNineteen",
                 {D(100, 61), D(100, 100), D(100, 19), D(100, 50), D(100, 44), D(100, 1)},
                 "Lance +5 of Flying"},
        TextCase{"ColumnCFiveAboveNineteen",
                 {D(100, 64), D(100, 100), D(100, 20), D(100, 1)},
                 "Lance +5"},
        TextCase{"ColumnCFour", {D(100, 61), D(100, 99), D(100, 16), D(100, 1)}, "Lance +4"},
        // Weapons without an edge roll again away from slicing; edged ones keep it.
        TextCase{"ClubNeverSlices",
                 {D(100, 24), D(100, 1), D(100, 1), D(100, 100), D(100, 80), D(100, 81), D(100, 80),
                  D(100, 26), D(4, 4), D(100, 1)},
                 "Club +1 of Draining, 8 levels"},
        TextCase{"NetNeverSlices",
                 {D(100, 77), D(7, 3), D(100, 1), D(100, 1), D(100, 86), D(100, 81), D(100, 100),
                  D(4, 1), D(100, 1)},
                 "Medium Net +1 of Wishing, 1 wish"},
        TextCase{"PikeNeverSlices",
                 {D(100, 80), D(13, 2), D(100, 1), D(100, 1), D(100, 99), D(100, 80), D(100, 1),
                  D(100, 1)},
                 "Pike +1 of Breathing"},
        TextCase{"HalberdSlices",
                 {D(100, 84), D(13, 1), D(100, 1), D(100, 1), D(100, 86), D(100, 81), D(100, 1)},
                 "Halberd +1 of Slicing"},
        TextCase{"DaggerSlices",
                 {D(100, 43), D(100, 1), D(100, 1), D(100, 90), D(100, 80), D(100, 1)},
                 "Dagger (returning) +1 of Slicing"},
        // The intelligence roll is lowered by 6: 86 is the least that makes a weapon intelligent.
        TextCase{"NotIntelligentAtEightyFive",
                 {D(100, 53), D(100, 1), D(100, 41), D(100, 85)},
                 "War Hammer +1"},
        TextCase{"Intelligent",
                 {D(100, 53), D(100, 1), D(100, 41), D(100, 92), D(20, 19), D(12, 6), D(100, 26),
                  D(100, 86)},
                 "War Hammer +1: INT 8, AL Chaotic, Ego 6, Will Power 14, Detect Metal, "
                 "See Invisible"},
        TextCase{"PowerAndTalents",
                 {D(100, 10), D(100, 1), D(100, 1), D(100, 100), D(100, 55), D(100, 100), D(20, 14),
                  D(12, 1), D(100, 66), D(100, 1), D(2, 1), D(100, 11)},
                 "Hand Axe +1 of Hiding: INT 9, AL Neutral, Ego 1, Will Power 10, "
                 "Find Secret Doors, Detect Good, Detect Gems"}),
    CaseName());

// The two weapons need different numbers of rolls, four and five. If the first took one too many
// or too few, the second would start at the wrong place in the script.
TEST(RollMagicWeapons, FillsEveryEntryInOrder) {
  ScriptedDice dice{
      D(100, 29), D(100, 1), D(100, 41), D(100, 1),              // first weapon
      D(100, 77), D(7, 6),   D(100, 51), D(100, 31), D(100, 1),  // second
  };
  std::vector<std::string> items(2);
  RollMagicWeapons(dice, items);
  // In the second script, 77 is a net, 6 on the d7 makes it huge, and 51 gives +2 with a chance of
  // 30, which 31 misses.
  EXPECT_EQ(items, (std::vector<std::string>{"Dagger +1", "Huge Net +2"}));
}

// Random rolls reach combinations that the scripted cases do not list, so this test checks rules
// that hold for any weapon instead of exact texts.
TEST(RollMagicWeapons, EveryTextFollowsTheWeaponGrammar) {
  // The names must match the weapon part of the text in full, so a returning weapon has its own
  // entry. Pike, Partizan, Ranseur and Spetum are pole arms without an edge and are left out.
  const std::set<std::string> edged{"Battle Axe",
                                    "Hand Axe",
                                    "Hand Axe (returning)",
                                    "Dagger",
                                    "Dagger (returning)",
                                    "Halberd",
                                    "Poleaxe",
                                    "Bardiche",
                                    "Bill",
                                    "Gisarme",
                                    "Glaive",
                                    "Lochabar Axe",
                                    "Spontoon",
                                    "Voulge"};
  // Group 1 is the weapon, with a net's size, and group 2 its bonus. Group 3 is the opponent
  // total, captured inside the shared opponent pattern, group 4 the special power and group 5 the
  // talents. A capturing group added to either shared pattern would shift the numbers used below.
  const std::regex weapon(
      "(Battle Axe|Hand Axe|Hand Axe \\(returning\\)|Blackjack|Bola|Bola \\(returning\\)|Club|"
      "Dagger|Dagger \\(returning\\)|War Hammer|Throwing Hammer \\(returning\\)|Javalin|"
      "Javalin \\(returning\\)|Lance|Mace|"
      "(?:Very Small |Small |Medium |Large |Very Large |Huge |Mammoth )Net(?: \\(returning\\))?|"
      "Halberd|Pike|Poleaxe|Bardiche|Bill|Gisarme|Glaive|Lochabar Axe|Partizan|Ranseur|Spetum|"
      "Spontoon|Voulge|Spear|Spear \\(returning\\)|Whip) \\+([1-5])(?:" +
      testing::kOpponentBonusPattern + "|(" + testing::kSpecialPowerPattern + "))?(: INT.*)?");
  // The constant seed starts every run from the same point, so a failing text can be met again.
  RandomDice dice(7081993);
  std::vector<std::string> items(20000);
  RollMagicWeapons(dice, items);
  int opponents = 0, slicing = 0, intelligent = 0;
  for (const std::string& text : items) {
    std::smatch match;
    // An ASSERT, not an EXPECT: without a match the groups are empty, and stoi would throw on the
    // empty bonus.
    ASSERT_TRUE(std::regex_match(text, match, weapon)) << text;
    const int bonus = std::stoi(match[2].str());
    // Opponent bonus and special power are alternatives in the pattern, so a text with both fails
    // to match at all.
    if (match[3].matched) {
      ++opponents;
      // A total below 10 is written with a blank after the plus, as in "+ 4"; stoi skips leading
      // blanks.
      const int total = std::stoi(match[3].str());
      // An extra adds 1 to 5 to the weapon's own bonus. A +2 weapon may show 3 to 7, and a +4
      // weapon 5 to 9. Since +5 weapons get no opponent bonus, 9 is the highest total.
      EXPECT_TRUE(total > bonus && total <= bonus + 5 && total <= 9) << text;
      EXPECT_NE(bonus, 5) << text;
    }
    if (match[4].str() == " of Slicing") {
      ++slicing;
      EXPECT_TRUE(edged.contains(match[1].str())) << text;
    }
    if (match[5].matched) {
      ++intelligent;
      // The 9 is the highest intelligence allowed for these weapons. The group still begins with
      // the colon before INT.
      EXPECT_TRUE(testing::IsTalentText(match[5].str(), 9));
    }
  }
  // The checks above sit inside conditions. These counts make sure that each kind of text turned
  // up, so that no check passes merely because it never ran.
  EXPECT_GT(opponents, 0);
  EXPECT_GT(slicing, 0);
  EXPECT_GT(intelligent, 0);
}

// Both ends of every row of the three bonus columns, each with its special chance: a special
// roll one above the chance gives no extra.
TEST(RollMagicWeapons, EveryBonusRowOfEveryColumnFromEndToEnd) {
  // The expected text shows the bonus but not the chance, so the chance is tested through the
  // number of rolls the weapon uses.
  struct BonusCase {
    int weapon_roll;  // 29 a dagger (column A), 1 a battle axe (B), 61 a lance (C)
    int bonus_roll;
    int special_chance;
    const char* text;
  };
  // Each bonus row appears with its lowest and its highest roll: for the dagger, 51 and 74 both
  // give +2. The lance's +5 row appears once, because it covers the roll of 100 alone.
  const BonusCase cases[] = {
      {29, 1, 40, "Dagger +1"},     {29, 50, 40, "Dagger +1"},     {29, 51, 30, "Dagger +2"},
      {29, 74, 30, "Dagger +2"},    {29, 75, 20, "Dagger +3"},     {29, 88, 20, "Dagger +3"},
      {29, 89, 15, "Dagger +4"},    {29, 96, 15, "Dagger +4"},     {29, 97, 10, "Dagger +5"},
      {29, 100, 10, "Dagger +5"},   {1, 1, 40, "Battle Axe +1"},   {1, 60, 40, "Battle Axe +1"},
      {1, 61, 30, "Battle Axe +2"}, {1, 81, 30, "Battle Axe +2"},  {1, 82, 20, "Battle Axe +3"},
      {1, 92, 20, "Battle Axe +3"}, {1, 93, 15, "Battle Axe +4"},  {1, 98, 15, "Battle Axe +4"},
      {1, 99, 10, "Battle Axe +5"}, {1, 100, 10, "Battle Axe +5"}, {61, 1, 40, "Lance +1"},
      {61, 70, 40, "Lance +1"},     {61, 71, 30, "Lance +2"},      {61, 88, 30, "Lance +2"},
      {61, 89, 20, "Lance +3"},     {61, 96, 20, "Lance +3"},      {61, 97, 15, "Lance +4"},
      {61, 99, 15, "Lance +4"},     {61, 100, 19, "Lance +5"},
  };
  for (const BonusCase& c : cases) {
    // Names the weapon roll and bonus roll on failure, as many cases run through the one
    // comparison below.
    SCOPED_TRACE(std::to_string(c.weapon_roll) + " " + std::to_string(c.bonus_roll));
    // The script holds four rolls: weapon, bonus, special and intelligence. If the table's chance
    // were higher than the case says, the special roll would succeed, the last roll would be spent
    // on the extra, and none would be left for intelligence. The closing 1 is far too low to bring
    // talents into the text.
    EXPECT_EQ(testing::RollOneItem(RollMagicWeapons, {D(100, c.weapon_roll), D(100, c.bonus_roll),
                                                      D(100, c.special_chance + 1), D(100, 1)}),
              c.text);
  }
}

}  // namespace
}  // namespace hoard
