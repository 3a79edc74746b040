/*
 * Checks the texts RollSwords writes and the order in which it takes its dice. The parameterized
 * cases and the two table-like tests feed scripted rolls, each a pair of die size and value, so
 * they depend on the exact sequence of rolls in RollSword and the functions under it. One more or
 * one fewer roll there shifts every later value, and the scripts must be changed with it. The
 * grammar test instead rolls many swords with seeded dice and matches each text against a regular
 * expression, which covers combinations the scripts don't spell out.
 */
#include "arms/swords.h"

#include <gtest/gtest.h>

#include <ostream>
#include <regex>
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

using RollSwordsTest = testing::RollCaseTest<std::string>;

// A plain sword takes five rolls. In "Plain", kind 1 and bonus 1 give a normal sword +1 with a
// special chance of 40; the special roll of 41 misses it, 79 falls one short of kIntelligentRoll,
// and a curse die of 2 leaves no mark.
TEST_P(RollSwordsTest, RollsOneSword) {
  EXPECT_EQ(testing::RollOneItem(RollSwords, GetParam().rolls), GetParam().expected);
}

// Rolls per sword: kind, bonus, special roll, [extra roll, opponent or power roll (with its
// d4)], intelligence roll, [talents], curse d10.
INSTANTIATE_TEST_SUITE_P(
    Cases, RollSwordsTest,
    ::testing::Values(
        TextCase{
            "Plain", {D(100, 1), D(100, 1), D(100, 41), D(100, 79), D(10, 2)}, "Normal Sword +1"},
        TextCase{"Cursed",
                 {D(100, 65), D(100, 60), D(100, 100), D(100, 1), D(10, 1)},
                 "Normal Sword +1 (Cursed)"},
        // The first bonus column up to a kind roll of 84, the second from 85.
        TextCase{"ShortSwordFirstColumn",
                 {D(100, 84), D(100, 82), D(100, 26), D(100, 1), D(10, 10)},
                 "Short Sword +3"},
        TextCase{"TwoHandedSecondColumn",
                 {D(100, 85), D(100, 82), D(100, 31), D(100, 1), D(10, 10)},
                 "Two-Handed Sword +2"},
        TextCase{"ShortSwordFive",
                 {D(100, 66), D(100, 99), D(100, 16), D(100, 1), D(10, 10)},
                 "Short Sword +5"},
        TextCase{"BastardFourAt99",
                 {D(100, 93), D(100, 99), D(100, 21), D(100, 1), D(10, 10)},
                 "Bastard Sword +4"},
        TextCase{"BastardFiveOnlyAt100",
                 {D(100, 100), D(100, 100), D(100, 16), D(100, 1), D(10, 10)},
                 "Bastard Sword +5"},
        // A special roll equal to the chance gives an extra; the total includes the bonus.
        TextCase{"OpponentAtChance",
                 {D(100, 1), D(100, 1), D(100, 40), D(100, 1), D(100, 25), D(100, 50), D(10, 3)},
                 "Normal Sword +1, + 2 vs. Giantkind"},
        TextCase{"OpponentBonusTwo",
                 {D(100, 1), D(100, 61), D(100, 30), D(100, 30), D(100, 95), D(100, 50), D(10, 3)},
                 "Normal Sword +2, + 4 vs. Weapon-Using Monsters"},
        TextCase{"OpponentBonusFour",
                 {D(100, 1), D(100, 1), D(100, 1), D(100, 72), D(100, 70), D(100, 50), D(10, 3)},
                 "Normal Sword +1, + 5 vs. Spell-Immune Monsters"},
        TextCase{
            "TotalOfTen",
            {D(100, 65), D(100, 100), D(100, 15), D(100, 75), D(100, 10), D(100, 50), D(10, 1)},
            "Normal Sword +5, +10 vs. Dragonkind (Cursed)"},
        TextCase{"PowerFromSeventySix",
                 {D(100, 100), D(100, 70), D(100, 40), D(100, 76), D(100, 39), D(100, 1), D(10, 2)},
                 "Bastard Sword +1 of Flaming"},
        TextCase{"SwordsCanSlice",
                 {D(100, 1), D(100, 1), D(100, 1), D(100, 100), D(100, 80), D(100, 1), D(10, 2)},
                 "Normal Sword +1 of Slicing"},
        TextCase{"Draining",
                 {D(100, 92), D(100, 89), D(100, 25), D(100, 100), D(100, 27), D(4, 2), D(100, 1),
                  D(10, 5)},
                 "Two-Handed Sword +3 of Draining, 6 levels"},
        TextCase{"WishingCursed",
                 {D(100, 1), D(100, 61), D(100, 30), D(100, 90), D(100, 100), D(4, 3), D(100, 79),
                  D(10, 1)},
                 "Normal Sword +2 of Wishing, 3 wishes (Cursed)"},
        // An intelligent sword still rolls its curse die, and a 1 does not curse it.
        TextCase{"IntelligentNeverCursed",
                 {D(100, 66), D(100, 1), D(100, 41), D(100, 80), D(20, 1), D(12, 5), D(100, 76),
                  D(10, 1)},
                 "Short Sword +1: INT 7, AL Lawful, Ego 5, Will Power 12, Find Traps"},
        TextCase{"ExtraAndTalents",
                 {D(100, 66), D(100, 61), D(100, 30), D(100, 1), D(100, 77), D(100, 80), D(20, 19),
                  D(12, 2), D(100, 76), D(10, 4)},
                 "Short Sword +2, + 3 vs. Undead: INT 7, AL Chaotic, Ego 2, Will Power 9, "
                 "Find Traps"},
        TextCase{"IntelligenceTwelve",
                 {D(100, 1), D(100, 1), D(100, 41), D(100, 100), D(7, 1), D(20, 1), D(12, 1),
                  D(100, 11), D(100, 16), D(100, 26), D(100, 60), D(10, 1)},
                 "Normal Sword +1: INT 12, AL Lawful, Ego 1, Will Power 14, 2 Languages, "
                 "Detect Gems, Detect Magic, Detect Metal, Telekinesis, Read Magic"}),
    CaseName());

// Each sword here misses its special roll by one (41 over 40, 31 over 30, 21 over 20) and isn't
// intelligent, so it uses exactly five rolls and the next sword starts on its own row of the
// script.
TEST(RollSwords, FillsEveryEntryInOrder) {
  ScriptedDice dice{
      D(100, 1),  D(100, 1),  D(100, 41), D(100, 1), D(10, 2),  // first sword
      D(100, 66), D(100, 61), D(100, 31), D(100, 1), D(10, 1),  // second
      D(100, 93), D(100, 97), D(100, 21), D(100, 1), D(10, 9),  // third
  };
  // The size of the vector sets how many swords are rolled, as RollSwords fills a span and can't
  // add entries.
  std::vector<std::string> items(3);
  RollSwords(dice, items);
  EXPECT_EQ(items, (std::vector<std::string>{"Normal Sword +1", "Short Sword +2 (Cursed)",
                                             "Bastard Sword +4"}));
}

TEST(RollSwords, EveryTextFollowsTheSwordGrammar) {
  // Groups are read by position below: 1 kind, 2 bonus, 3 opponent total, 4 talents, 5 curse mark.
  // The opponent pattern therefore has to hold exactly one capture group and the power pattern
  // none; another group in either would shift the later numbers.
  const std::regex sword("(Normal Sword|Short Sword|Two-Handed Sword|Bastard Sword) \\+([1-5])(?:" +
                         testing::kOpponentBonusPattern + "|" + testing::kSpecialPowerPattern +
                         ")?(: INT.*)?( \\(Cursed\\))?");
  RandomDice dice(20240607);
  // Large enough for the rarer pieces to turn up: about 21 in 100 swords are intelligent, and a
  // tenth of the others are cursed, so some 1,580 of 20,000.
  std::vector<std::string> items(20000);
  RollSwords(dice, items);
  int opponents = 0, powers = 0, intelligent = 0, cursed = 0;
  for (const std::string& text : items) {
    std::smatch match;
    // A failed match leaves no groups to read, so the test stops here instead of going on with the
    // entry.
    ASSERT_TRUE(std::regex_match(text, match, sword)) << text;
    if (match[3].matched) {
      ++opponents;
      // Converted only once group 3 has matched, since std::stoi throws on empty text.
      const int bonus = std::stoi(match[2].str());
      const int total = std::stoi(match[3].str());
      // The rows of kSwordExtraTable that give an opponent bonus add 1 to 5, so a +5 sword totals
      // 6 to 10.
      EXPECT_TRUE(total > bonus && total <= bonus + 5) << text;
    }
    // Searched for in the text because powers have no group; no kind, opponent or talent name
    // contains " of ".
    if (text.find(" of ") != std::string::npos) ++powers;
    if (match[4].matched) {
      ++intelligent;
      // Swords reach intelligence 12 because their roll isn't lowered: a 100 lands on the last row
      // of kIntelligenceTable.
      EXPECT_TRUE(testing::IsTalentText(match[4].str(), 12));
      EXPECT_FALSE(match[5].matched) << text;
    }
    if (match[5].matched) ++cursed;
  }
  // Every kind of piece comes up, so the grammar was checked on each.
  EXPECT_GT(opponents, 0);
  EXPECT_GT(powers, 0);
  EXPECT_GT(intelligent, 0);
  EXPECT_GT(cursed, 0);
}

// Both ends of every row of the two bonus columns, each with its special chance: a special
// roll one above the chance gives no extra.
TEST(RollSwords, EveryBonusRowOfBothColumnsFromEndToEnd) {
  struct BonusCase {
    int kind_roll;  // 1 a normal sword (first column), 85 a two-handed sword (second)
    int bonus_roll;
    int special_chance;
    const char* text;
  };
  // The row for a roll of 100 in the second column is one value wide, so it has a single case.
  const BonusCase cases[] = {
      {1, 1, 40, "Normal Sword +1"},        {1, 60, 40, "Normal Sword +1"},
      {1, 61, 30, "Normal Sword +2"},       {1, 81, 30, "Normal Sword +2"},
      {1, 82, 25, "Normal Sword +3"},       {1, 92, 25, "Normal Sword +3"},
      {1, 93, 20, "Normal Sword +4"},       {1, 98, 20, "Normal Sword +4"},
      {1, 99, 15, "Normal Sword +5"},       {1, 100, 15, "Normal Sword +5"},
      {85, 1, 40, "Two-Handed Sword +1"},   {85, 70, 40, "Two-Handed Sword +1"},
      {85, 71, 30, "Two-Handed Sword +2"},  {85, 88, 30, "Two-Handed Sword +2"},
      {85, 89, 25, "Two-Handed Sword +3"},  {85, 96, 25, "Two-Handed Sword +3"},
      {85, 97, 20, "Two-Handed Sword +4"},  {85, 99, 20, "Two-Handed Sword +4"},
      {85, 100, 15, "Two-Handed Sword +5"},
  };
  for (const BonusCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind_roll) + " " + std::to_string(c.bonus_roll));
    // With bonus roll 82 on a normal sword the chance is 25, and a special roll of 26 must go
    // straight on to the intelligence roll. That bounds the chance from above; cases such as
    // OpponentAtChance, which roll the chance itself, bound it from below. Intelligence 1 and
    // curse 2 keep the text to kind and bonus.
    EXPECT_EQ(testing::RollOneItem(RollSwords, {D(100, c.kind_roll), D(100, c.bonus_roll),
                                                D(100, c.special_chance + 1), D(100, 1), D(10, 2)}),
              c.text);
  }
}

}  // namespace
}  // namespace hoard
