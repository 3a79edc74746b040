/*
 * Checks the potion generator against fixed dice and against random ones. Most tests script the
 * exact rolls as die and face, in the order the generator must draw them, and compare the
 * resulting texts. The plain rows, the sub-tables and the delusion rolls each have their own test,
 * which together reach both ends of every range in the potion table. The last two tests use random
 * dice to check the form of the names, the sharing of their characters and the agreement of the
 * two overloads.
 */
#include "items/potions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dice/scripted_dice.h"
#include "items/item_cases.h"

namespace hoard {
namespace {

using testing::D;
using testing::RangeRow;
using testing::TextCase;

// The names RollPotions gives, as texts.
template <typename AnyDice>
void PotionTexts(AnyDice& dice, std::span<std::string> items) {
  // RollPotions fills views while the shared test helpers work on strings, so the names go through
  // a vector of the same length and are then copied. The static type of dice picks the overload
  // under test.
  std::vector<std::string_view> names(items.size());
  RollPotions(dice, names);
  std::copy(names.begin(), names.end(), items.begin());
}

constexpr testing::ItemGenerator kPotions = PotionTexts<Dice>;

// The gaps in these ranges are deliberate: 4 to 6, 17 to 18, 25, 29 to 30 and 46 need a sub-table
// roll, and 19 to 22 roll again. Those rows need more than one die and are covered by the next two
// tests. A shifted bound in the potion table shows up here as a neighbour's name.
TEST(RollPotions, EveryPlainRowAtBothEndsOfItsRange) {
  const RangeRow rows[] = {
      {1, 2, "Potion of Agility"},
      {3, 3, "Potion of Animal Control"},
      {7, 8, "Potion of Blending"},
      {9, 10, "Potion of Bug Repelling"},
      {11, 12, "Potion of Clairaudiance"},
      {13, 14, "Potion of Clairvoyance"},
      {15, 16, "Potion of Climbing"},
      {23, 24, "Potion of Diminution"},
      {26, 27, "Potion of Dreamspeach"},
      {28, 28, "Potion of Elasticity"},
      {31, 32, "Potion of ESP"},
      {33, 33, "Potion of Ethereality"},
      {34, 36, "Potion of Fire Resistance"},
      {37, 39, "Potion of Flying"},
      {40, 41, "Potion of Fortitude"},
      {42, 42, "Potion of Freedom"},
      {43, 45, "Potion of Gaseous Form"},
      {47, 49, "Potion of Giant Strength"},
      {50, 51, "Potion of Growth"},
      {52, 57, "Potion of Healing"},
      {58, 60, "Potion of Heroism"},
      {61, 61, "Potion of Human Control"},
      {62, 64, "Potion of Invisibility"},
      {65, 66, "Potion of Invulnerability"},
      {67, 68, "Potion of Levitation"},
      {69, 70, "Potion of Longevity"},
      {71, 71, "Potion of Luck"},
      {72, 72, "Potion of Merging"},
      {73, 74, "Potion of Plant Control"},
      {75, 77, "Potion of Poison"},
      {78, 80, "Potion of Polymorph Self"},
      {81, 82, "Potion of Sight"},
      {83, 84, "Potion of Speech"},
      {85, 88, "Potion of Speed"},
      {89, 90, "Potion of Strength"},
      {91, 93, "Potion of Super Healing"},
      {94, 96, "Potion of Swimming"},
      {97, 97, "Potion of Treasure Finding"},
      {98, 98, "Potion of Undead Control"},
      {99, 100, "Potion of Water Breathing"},
  };
  testing::ExpectBothEnds(kPotions, rows);
}

// The sub-table faces stand at both ends of each range, so a moved bound fails: for the dragon, 14
// is still Green and 15 already Blue. The d100 rolls do the same for their rows, with 4 and 6 for
// the antidote. Comparing whole texts also catches a doubled or lost blank between piece and name.
TEST(RollPotions, SubTablesJoinTheirPiecesWithTheBlanksTheNamesCarry) {
  const TextCase cases[] = {
      // Antidote strength, d10, after "Antidote, ".
      {.rolls = {D(100, 4), D(10, 1)}, .expected = "Potion of Antidote, 3 HD"},
      {.rolls = {D(100, 6), D(10, 4)}, .expected = "Potion of Antidote, 3 HD"},
      {.rolls = {D(100, 5), D(10, 5)}, .expected = "Potion of Antidote, 7 HD"},
      {.rolls = {D(100, 5), D(10, 7)}, .expected = "Potion of Antidote, 7 HD"},
      {.rolls = {D(100, 5), D(10, 8)}, .expected = "Potion of Antidote, 15 HD"},
      {.rolls = {D(100, 5), D(10, 9)}, .expected = "Potion of Antidote, 15 HD"},
      {.rolls = {D(100, 5), D(10, 10)}, .expected = "Potion of Antidote, all poisons"},
      // Defense bonus, d10, after "Defense ".
      {.rolls = {D(100, 17), D(10, 1)}, .expected = "Potion of Defense +1"},
      {.rolls = {D(100, 18), D(10, 3)}, .expected = "Potion of Defense +1"},
      {.rolls = {D(100, 17), D(10, 4)}, .expected = "Potion of Defense +2"},
      {.rolls = {D(100, 17), D(10, 5)}, .expected = "Potion of Defense +2"},
      {.rolls = {D(100, 17), D(10, 6)}, .expected = "Potion of Defense +3"},
      {.rolls = {D(100, 17), D(10, 7)}, .expected = "Potion of Defense +3"},
      {.rolls = {D(100, 17), D(10, 8)}, .expected = "Potion of Defense +4"},
      {.rolls = {D(100, 17), D(10, 9)}, .expected = "Potion of Defense +4"},
      {.rolls = {D(100, 17), D(10, 10)}, .expected = "Potion of Defense +5"},
      // Dragon colour, d20, before " Dragon Control".
      {.rolls = {D(100, 25), D(20, 1)}, .expected = "Potion of White Dragon Control"},
      {.rolls = {D(100, 25), D(20, 5)}, .expected = "Potion of White Dragon Control"},
      {.rolls = {D(100, 25), D(20, 6)}, .expected = "Potion of Black Dragon Control"},
      {.rolls = {D(100, 25), D(20, 10)}, .expected = "Potion of Black Dragon Control"},
      {.rolls = {D(100, 25), D(20, 11)}, .expected = "Potion of Green Dragon Control"},
      {.rolls = {D(100, 25), D(20, 14)}, .expected = "Potion of Green Dragon Control"},
      {.rolls = {D(100, 25), D(20, 15)}, .expected = "Potion of Blue Dragon Control"},
      {.rolls = {D(100, 25), D(20, 17)}, .expected = "Potion of Blue Dragon Control"},
      {.rolls = {D(100, 25), D(20, 18)}, .expected = "Potion of Red Dragon Control"},
      {.rolls = {D(100, 25), D(20, 19)}, .expected = "Potion of Red Dragon Control"},
      {.rolls = {D(100, 25), D(20, 20)}, .expected = "Potion of Gold Dragon Control"},
      // Element, d4, before " Elemental Form".
      {.rolls = {D(100, 29), D(4, 1)}, .expected = "Potion of Air Elemental Form"},
      {.rolls = {D(100, 30), D(4, 2)}, .expected = "Potion of Earth Elemental Form"},
      {.rolls = {D(100, 29), D(4, 3)}, .expected = "Potion of Fire Elemental Form"},
      {.rolls = {D(100, 29), D(4, 4)}, .expected = "Potion of Water Elemental Form"},
      // Giant kind, d20, before " Giant Control".
      {.rolls = {D(100, 46), D(20, 1)}, .expected = "Potion of Hill Giant Control"},
      {.rolls = {D(100, 46), D(20, 5)}, .expected = "Potion of Hill Giant Control"},
      {.rolls = {D(100, 46), D(20, 6)}, .expected = "Potion of Stone Giant Control"},
      {.rolls = {D(100, 46), D(20, 10)}, .expected = "Potion of Stone Giant Control"},
      {.rolls = {D(100, 46), D(20, 11)}, .expected = "Potion of Frost Giant Control"},
      {.rolls = {D(100, 46), D(20, 14)}, .expected = "Potion of Frost Giant Control"},
      {.rolls = {D(100, 46), D(20, 15)}, .expected = "Potion of Fire Giant Control"},
      {.rolls = {D(100, 46), D(20, 16)}, .expected = "Potion of Fire Giant Control"},
      {.rolls = {D(100, 46), D(20, 17)}, .expected = "Potion of Mountain Giant Control"},
      {.rolls = {D(100, 46), D(20, 18)}, .expected = "Potion of Sea Giant Control"},
      {.rolls = {D(100, 46), D(20, 19)}, .expected = "Potion of Cloud Giant Control"},
      {.rolls = {D(100, 46), D(20, 20)}, .expected = "Potion of Storm Giant Control"},
  };
  testing::ExpectTexts(kPotions, cases);
}

// Each of the rolls 19 to 22 comes first in some case, so the whole delusion range is tried. The
// mark has to stand behind the sub-table's piece: 21, then 6, then a 10 on the d10 give "Antidote,
// all poisons, Delusion". The longest case draws four delusion rolls before 100 names the potion.
TEST(RollPotions, DelusionRollsMarkOnceAndNameAnotherPotion) {
  const TextCase cases[] = {
      {.rolls = {D(100, 19), D(100, 37)}, .expected = "Potion of Flying, Delusion"},
      {.rolls = {D(100, 22), D(100, 1)}, .expected = "Potion of Agility, Delusion"},
      {.rolls = {D(100, 20), D(100, 18), D(10, 10)}, .expected = "Potion of Defense +5, Delusion"},
      {.rolls = {D(100, 21), D(100, 6), D(10, 10)},
       .expected = "Potion of Antidote, all poisons, Delusion"},
      // Repeated delusion rolls keep rolling and still give a single mark.
      {.rolls = {D(100, 19), D(100, 22), D(100, 25), D(20, 18)},
       .expected = "Potion of Red Dragon Control, Delusion"},
      {.rolls = {D(100, 20), D(100, 21), D(100, 19), D(100, 22), D(100, 100)},
       .expected = "Potion of Water Breathing, Delusion"},
      // The rolls just outside the delusion range are potions of their own.
      {.rolls = {D(100, 18), D(10, 1)}, .expected = "Potion of Defense +1"},
      {.rolls = {D(100, 23)}, .expected = "Potion of Diminution"},
  };
  testing::ExpectTexts(kPotions, cases);
}

// Five draws feed three potions from one sequence: 52 is the first, 19 and 33 the second, 29 with
// a 3 on the d4 the third. A draw too many or too few in one potion would shift the rolls of those
// after it.
TEST(RollPotions, FillsEveryEntryInOrderAndNothingForNoPotions) {
  testing::ExpectEntries(
      kPotions, {D(100, 52), D(100, 19), D(100, 33), D(100, 29), D(4, 3)},
      {"Potion of Healing", "Potion of Ethereality, Delusion", "Potion of Fire Elemental Form"});
}

TEST(RollPotions, EveryRandomPotionIsOneOfTheForms) {
  // The whole name has to match, so a sub-table potion that lost its piece, as in "Potion of
  // Elemental Form", is rejected, and so is a second delusion mark. A new potion or piece must be
  // added here as well.
  const std::regex form(
      "Potion of ("
      "Agility|Animal Control|Blending|Bug Repelling|Clairaudiance|Clairvoyance|Climbing|"
      "Diminution|Dreamspeach|Elasticity|ESP|Ethereality|Fire Resistance|Flying|Fortitude|"
      "Freedom|Gaseous Form|Giant Strength|Growth|Healing|Heroism|Human Control|Invisibility|"
      "Invulnerability|Levitation|Longevity|Luck|Merging|Plant Control|Poison|Polymorph Self|"
      "Sight|Speech|Speed|Strength|Super Healing|Swimming|Treasure Finding|Undead Control|"
      "Water Breathing|"
      "Antidote, (3|7|15) HD|Antidote, all poisons|Defense \\+[1-5]|"
      "(White|Black|Green|Blue|Red|Gold) Dragon Control|"
      "(Air|Earth|Fire|Water) Elemental Form|"
      "(Hill|Stone|Frost|Fire|Mountain|Sea|Cloud|Storm) Giant Control"
      ")(, Delusion)?");
  RandomDice dice(5);
  // Enough draws to meet rare results: a gold dragon needs 25 on the d100 and 20 on the d20, one
  // chance in 2000, so about ten are expected. Four rolls in a hundred are delusions, which makes
  // some 800 marked names.
  std::vector<std::string_view> names(20000);
  RollPotions(dice, names);
  // Keyed by the text of a name, with the address at which that text was first seen. The views
  // stay usable as keys because the characters belong to the generator's lasting table, not to the
  // vector.
  std::map<std::string_view, const char*> characters;
  for (const std::string_view name : names) {
    // A malformed name ends the test at once, while a differing address is reported and the loop
    // goes on. The address check compares pointers, not texts: emplace leaves an existing entry
    // alone, so every later view is held against the first one.
    ASSERT_TRUE(std::regex_match(name.begin(), name.end(), form)) << '"' << name << '"';
    // Equal names view the same characters.
    EXPECT_EQ(characters.emplace(name, name.data()).first->second, name.data()) << name;
  }
}

// The two overloads share their rolling code but reach it by different routes, the RandomDice one
// through RollLocally. This guards against the direct route drawing in another order or number.
TEST(RollPotions, DrawingDirectlyFromRandomDiceGivesTheSameTexts) {
  testing::ExpectDirectDrawsAlike(PotionTexts<RandomDice>, PotionTexts<Dice>);
}

}  // namespace
}  // namespace hoard
