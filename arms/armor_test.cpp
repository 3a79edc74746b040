/*
 * Checks the armour generator from two sides. Scripted dice hand it known rolls and the tests
 * compare the exact text, which pins down the order of the rolls, the ends of the bonus rows and
 * the way armour and shield share rolls. Random dice then fill many entries, and each text must
 * match a regular expression built apart from the generator's tables. A further test feeds that
 * expression good and bad pairs, so that a pattern that accepts too much is noticed.
 */
#include "arms/armor.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "arms/arms_testing.h"
#include "dice/scripted_dice.h"

namespace hoard {
namespace {

using testing::CaseName;
using testing::D;
using testing::ScriptedDice;
using testing::TextCase;

class RollArmorCase : public ::testing::TestWithParam<TextCase> {};

// The rolls of a case stand in the order the generator asks for them. In the case with one bonus
// roll looked up twice, kind 91 is plate mail with a shield and bonus roll 45 gives the armour +1
// with chance 10 but the shield +2 with chance 15. Special roll 12 then qualifies the shield
// alone, so a single power roll follows, and its 51 is Flying.
TEST_P(RollArmorCase, ConsumesTheRollsAndWritesTheText) {
  EXPECT_EQ(testing::RollOneItem(RollArmor, GetParam().rolls), GetParam().text);
}

// Rolls per item: size, kind, bonus, [shield size], special, [armour power], [shield power],
// curse d8 of the armour, curse d8 of the shield.
INSTANTIATE_TEST_SUITE_P(
    Items, RollArmorCase,
    ::testing::Values(
        TextCase{"ArmourAloneStillRollsBothCurseDice",
                 {D(100, 68), D(100, 30), D(100, 61), D(100, 16), D(8, 2), D(8, 1)},
                 "Human-sized Chain mail +2"},
        TextCase{"FirstCurseDieCursesArmour",
                 {D(100, 92), D(100, 1), D(100, 70), D(100, 11), D(8, 1), D(8, 2)},
                 "Halfling-sized Leather armor +1 (Cursed)"},
        TextCase{"SpecialRollEqualToTheChanceGivesAPower",
                 {D(100, 69), D(100, 17), D(100, 71), D(100, 15), D(100, 86), D(8, 5), D(8, 8)},
                 "Dwarf-sized Scale mail +2 of Reflection"},
        TextCase{"SuitArmorUsesThePlateColumn",
                 {D(100, 82), D(100, 55), D(100, 97), D(100, 31), D(8, 4), D(8, 4)},
                 "Elf-sized Suit armor +5"},
        TextCase{"BandedMailUsesTheLightColumn",
                 {D(100, 1), D(100, 39), D(100, 89), D(100, 20), D(100, 1), D(8, 3), D(8, 3)},
                 "Human-sized Banded mail +3 of Absorption"},
        TextCase{"ShieldAloneKeepsTheWearersSize",
                 {D(100, 99), D(100, 56), D(100, 40), D(10, 4), D(100, 11), D(8, 6), D(8, 7)},
                 "Giant-sized Small Shield +1"},
        TextCase{"SecondCurseDieCursesAShieldAlone",
                 {D(100, 100), D(100, 75), D(100, 41), D(10, 5), D(100, 90), D(8, 1), D(8, 1)},
                 "Giant-sized Medium Shield +2 (Cursed)"},
        TextCase{"OneBonusRollLookedUpTwiceAndOneSpecialRollComparedTwice",
                 {D(100, 50), D(100, 91), D(100, 45), D(10, 10), D(100, 12), D(100, 51), D(8, 2),
                  D(8, 3)},
                 "Human-sized Plate mail +1\r\nHuman-sized Tower Shield +2 of Flying"},
        TextCase{"EachQualifyingPartRollsItsOwnPowerArmourFirst",
                 {D(100, 81), D(100, 78), D(100, 100), D(10, 7), D(100, 30), D(100, 7), D(100, 94),
                  D(8, 1), D(8, 1)},
                 "Dwarf-sized Chain mail +5 of Absorption (Cursed)\r\n"
                 "Dwarf-sized Medium Shield +5 of Curse Removing (Cursed)"},
        TextCase{"EqualChancesBothQualifyAtTheBoundary",
                 {D(100, 91), D(100, 78), D(100, 84), D(10, 9), D(100, 20), D(100, 43), D(100, 48),
                  D(8, 8), D(8, 1)},
                 "Elf-sized Chain mail +3 of Energy Draining\r\n"
                 "Elf-sized Large Shield +3 of Ethereality (Cursed)"},
        TextCase{"ChainColumnBoundaryWithAShield",
                 {D(100, 1), D(100, 85), D(100, 60), D(10, 8), D(100, 21), D(8, 1), D(8, 2)},
                 "Human-sized Chain mail +1 (Cursed)\r\nHuman-sized Large Shield +2"},
        TextCase{"BandedMailWithAShield",
                 {D(100, 1), D(100, 90), D(100, 96), D(10, 1), D(100, 25), D(100, 100), D(8, 2),
                  D(8, 2)},
                 "Human-sized Banded mail +3\r\nHuman-sized Small Shield +5 of Curse Removing"},
        TextCase{"CurseRemovingAndCursedTogether",
                 {D(100, 1), D(100, 18), D(100, 99), D(100, 1), D(100, 100), D(8, 1), D(8, 5)},
                 "Human-sized Chain mail +5 of Curse Removing (Cursed)"}),
    CaseName());

TEST(RollArmor, FillsEveryEntryInOrderWithoutCarryingTheShieldOver) {
  // The first item takes seven rolls and the second six, because armour alone has no shield size
  // to roll. Special roll 100 lies above every chance, so no power roll follows. The last die is a
  // 1 for a shield the second item lacks, so it must leave no trace in the text.
  ScriptedDice dice{// Plate mail with a shield.
                    D(100, 1), D(100, 95), D(100, 1), D(10, 1), D(100, 100), D(8, 2), D(8, 2),
                    // Plate mail alone.
                    D(100, 1), D(100, 45), D(100, 1), D(100, 100), D(8, 2), D(8, 1)};
  std::vector<std::string> items(2);
  RollArmor(dice, items);
  EXPECT_EQ(items,
            (std::vector<std::string>{"Human-sized Plate mail +1\r\nHuman-sized Small Shield +1",
                                      "Human-sized Plate mail +1"}));
}

// A group of a regular expression that matches any one of names and captures nothing.
std::string AnyOf(const std::vector<std::string_view>& names) {
  std::string group = "(?:";
  for (const std::string_view name : names) group.append(name).append("|");
  // Each name leaves a "|" behind it, and the last one is overwritten here: "(?:Flying|Haste|"
  // becomes "(?:Flying|Haste)". The list must not be empty, or the colon of "(?:" would be lost
  // instead. Names go in unescaped, so they must hold no special characters of regular
  // expressions.
  group.back() = ')';
  return group;
}

// Both the grammar and the count of powers seen rely on this list. Its names must be distinct,
// since the count compares its size with that of a set.
const std::vector<std::string_view> kPowers = {
    "Absorption", "Charming",     "Curing", "Electricity",  "Energy Draining", "Ethereality",
    "Flying",     "Gaseous Form", "Haste",  "Invisibility", "Reflection",      "Curse Removing"};

// The grammar of an entry, written from the item descriptions rather than from the tables.
// Its one capturing group is the wearer's size of an armour line that a shield line follows.
const std::regex& ArmorGrammar() {
  // The expression is compiled on the first call and kept, so matching thousands of items does not
  // compile it again each time.
  static const std::regex grammar = [] {
    const std::string size = "(?:Human|Dwarf|Elf|Halfling|Giant)-sized ";
    // Power and curse are each optional, but their order is fixed: " of Flying (Cursed)" fits and
    // " (Cursed) of Flying" does not.
    const std::string tail = "(?: of " + AnyOf(kPowers) + ")?(?: \\(Cursed\\))?";
    const std::string shield = "(?:Small|Medium|Large|Tower) Shield \\+[1-5]" + tail;
    const std::string alone =
        "(?:Leather armor|Scale mail|Chain mail|Banded mail|Plate mail|Suit armor) \\+[1-5]" + tail;
    // Leather and suit armour never come with a shield; both lines share the wearer's size.
    const std::string paired = "(?:Scale mail|Chain mail|Banded mail|Plate mail) \\+[1-5]" + tail;
    // \1 demands the very text that the group caught, such as "Elf-sized " with its blank, at the
    // start of the shield line. Another capturing group placed before this one would take number 1
    // and break the reference, which is why the other pieces use "(?:".
    return std::regex(size + "(?:" + alone + "|" + shield + ")|(" + size + ")" + paired +
                      "\r\n\\1" + shield);
  }();
  return grammar;
}

TEST(RollArmor, EveryTextMatchesTheGrammar) {
  RandomDice dice(20240607);
  std::vector<std::string> items(20000);
  RollArmor(dice, items);
  std::set<std::string> powers;
  int pairs = 0;
  int cursed = 0;
  for (const std::string& item : items) {
    // The assertion ends the test at the first text that does not fit, so a broken generator does
    // not print thousands of failures.
    ASSERT_TRUE(std::regex_match(item, ArmorGrammar())) << item;
    if (item.find("\r\n") != std::string::npos) ++pairs;
    if (item.find(" (Cursed)") != std::string::npos) ++cursed;
    // Every power is looked for in every item, since a suit with a shield can carry two different
    // ones.
    for (const std::string_view power : kPowers) {
      if (item.find(std::string(" of ").append(power)) != std::string::npos) {
        powers.insert(std::string(power));
      }
    }
  }
  // Every branch of the grammar comes up, so the check above is not vacuous.
  EXPECT_GT(pairs, 0);
  EXPECT_GT(cursed, 0);
  // The set holds only names taken from kPowers, so equal sizes mean that each power came up at
  // least once.
  EXPECT_EQ(powers.size(), kPowers.size());
}

// The first pair shows that a proper pair is accepted. The second differs from it in the shield's
// wearer, which the back-reference refuses, and the third joins a shield to suit armour, which is
// missing from the names allowed in a pair.
TEST(RollArmor, GrammarRejectsMismatchedPairs) {
  EXPECT_TRUE(
      std::regex_match("Elf-sized Plate mail +1\r\nElf-sized Small Shield +1", ArmorGrammar()));
  EXPECT_FALSE(
      std::regex_match("Elf-sized Plate mail +1\r\nDwarf-sized Small Shield +1", ArmorGrammar()));
  EXPECT_FALSE(
      std::regex_match("Elf-sized Suit armor +1\r\nElf-sized Small Shield +1", ArmorGrammar()));
}

// Both ends of every row of the four bonus columns, each with its special chance: a special
// roll one above the chance gives no power.
TEST(RollArmor, EveryBonusRowOfEveryColumnFromEndToEnd) {
  struct BonusCase {
    int kind_roll;  // 1 leather armour (light), 30 chain mail, 50 plate mail, 56 a shield alone
    int bonus_roll;
    // The highest special roll that still gives a power for this bonus.
    int special_chance;
    const char* text;
  };
  // A row gives two cases, its lowest and its highest bonus roll, such as 71 and 88 for light
  // armour +2. The light column's +5 row holds only the roll 100 and so gives one.
  const BonusCase cases[] = {
      {1, 1, 10, "Leather armor +1"},   {1, 70, 10, "Leather armor +1"},
      {1, 71, 15, "Leather armor +2"},  {1, 88, 15, "Leather armor +2"},
      {1, 89, 20, "Leather armor +3"},  {1, 96, 20, "Leather armor +3"},
      {1, 97, 25, "Leather armor +4"},  {1, 99, 25, "Leather armor +4"},
      {1, 100, 30, "Leather armor +5"}, {30, 1, 10, "Chain mail +1"},
      {30, 60, 10, "Chain mail +1"},    {30, 61, 15, "Chain mail +2"},
      {30, 81, 15, "Chain mail +2"},    {30, 82, 20, "Chain mail +3"},
      {30, 92, 20, "Chain mail +3"},    {30, 93, 25, "Chain mail +4"},
      {30, 98, 25, "Chain mail +4"},    {30, 99, 30, "Chain mail +5"},
      {30, 100, 30, "Chain mail +5"},   {50, 1, 10, "Plate mail +1"},
      {50, 50, 10, "Plate mail +1"},    {50, 51, 15, "Plate mail +2"},
      {50, 74, 15, "Plate mail +2"},    {50, 75, 20, "Plate mail +3"},
      {50, 88, 20, "Plate mail +3"},    {50, 89, 25, "Plate mail +4"},
      {50, 96, 25, "Plate mail +4"},    {50, 97, 30, "Plate mail +5"},
      {50, 100, 30, "Plate mail +5"},   {56, 1, 10, "Small Shield +1"},
      {56, 40, 10, "Small Shield +1"},  {56, 41, 15, "Small Shield +2"},
      {56, 67, 15, "Small Shield +2"},  {56, 68, 20, "Small Shield +3"},
      {56, 84, 20, "Small Shield +3"},  {56, 85, 25, "Small Shield +4"},
      {56, 94, 25, "Small Shield +4"},  {56, 95, 30, "Small Shield +5"},
      {56, 100, 30, "Small Shield +5"},
  };
  for (const BonusCase& c : cases) {
    // A failure names the kind roll and the bonus roll, as the cases have no names of their own.
    SCOPED_TRACE(std::to_string(c.kind_roll) + " " + std::to_string(c.bonus_roll));
    // Wearer roll 50 falls in the first row, up to 68, so every expected text begins with
    // "Human-sized ".
    std::vector<testing::ScriptedRoll> rolls = {D(100, 50), D(100, c.kind_roll),
                                                D(100, c.bonus_roll)};
    // The shield size is rolled only when the item has a shield, and 56 is the only such kind in
    // the table. It comes after the bonus roll and before the special roll.
    if (c.kind_roll == 56) rolls.push_back(D(10, 1));
    // No power roll is scripted, because the special roll misses by one. For {56, 41, 15} the
    // rolls are 50, 56, 41, 1, 16, 2, 2 and the text is "Human-sized Small Shield +2". The two
    // curse dice show 2, as only a 1 curses.
    rolls.insert(rolls.end(), {D(100, c.special_chance + 1), D(8, 2), D(8, 2)});
    EXPECT_EQ(testing::RollOneItem(RollArmor, rolls), std::string("Human-sized ") + c.text);
  }
}

}  // namespace
}  // namespace hoard
