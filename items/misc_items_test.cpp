/*
 * Tests the miscellaneous items from two sides. Scripted dice fix the exact text for chosen rolls:
 * the fixed names, the three rows with a sub-roll, and a run of several items. Seeded random dice
 * then produce a large batch in which each text must match a known form. The names are spelled out
 * again here, so a changed table entry needs the same change in the range rows and in the pattern.
 */
#include "items/misc_items.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "dice/scripted_dice.h"
#include "items/item_cases.h"

namespace hoard {
namespace {

using testing::Between;
using testing::D;
using testing::RangeRow;
using testing::TextCase;

TEST(RollMiscItems, EveryNamedRowAtBothEndsOfItsRange) {
  // Each row holds the first roll, the last roll and the text. The gaps at 72 to 76, 87 to 88 and
  // 93 to 94 are the ointment, scarab and talisman rows, which need a sub-roll and have their own
  // test below.
  const RangeRow rows[] = {
      {1, 2, "Amulet of Protection from Crystal Balls and ESP"},
      {3, 4, "Bag of Devouring"},
      {5, 9, "Bag of Holding"},
      {10, 12, "Undersea Boat"},
      {13, 14, "Boots of Levitation"},
      {15, 17, "Boots of Speed"},
      {18, 19, "Boots of Travelling/Leaping"},
      {20, 20, "Bowl of Commanding Water Elementals"},
      {21, 21, "Brazier of Commanding Fire Elementals"},
      {22, 23, "Broom of Flying"},
      {24, 24, "Censer of Commanding Air Elementals"},
      {25, 27, "Chime of Time"},
      {28, 29, "Crystal Ball"},
      {30, 30, "Crystal Ball with Clairaudiance"},
      {31, 31, "Crystal Ball with ESP"},
      {32, 33, "Displacer Cloak"},
      {34, 34, "Drums of Panic"},
      {35, 35, "Efreeti Bottle"},
      {36, 38, "Egg of Wonder"},
      {39, 40, "Elven Boots"},
      {41, 42, "Elven Cloak"},
      {43, 43, "Flying Carpet"},
      {44, 45, "Gauntlets of Ogre Power"},
      {46, 47, "Girdle of Giant Strength"},
      {48, 49, "Helm of Alignment Changing"},
      {50, 51, "Helm of Reading"},
      {52, 52, "Helm of Telepathy"},
      {53, 53, "Helm of Teleportation"},
      {54, 54, "Horn of Blasting"},
      {55, 56, "Hurricane Lamp"},
      {57, 59, "Lamp of Long Burning"},
      {60, 61, "Medallion of ESP, 30' range"},
      {62, 62, "Medallion of ESP, 90' range"},
      {63, 63, "Mirror of Life Trapping"},
      {64, 66, "Muzzle of Training"},
      {67, 68, "Finger Nail"},
      {69, 71, "Nail of Pointing"},
      {77, 79, "Pouch of Security"},
      {80, 82, "Quill of Copying"},
      {83, 86, "Rope of Climbing"},
      {89, 91, "Slate of Identification"},
      {92, 92, "Stone of Commanding Earth Elementals"},
      {95, 97, "Wheel of Floating"},
      {98, 98, "Wheel of Fortune"},
      {99, 100, "Square Wheel"},
  };
  testing::ExpectBothEnds(RollMiscItems, rows);
}

TEST(RollMiscItems, OintmentsScarabsAndTalismansRollTheirOwnPiece) {
  // The d100 comes first in each script and the sub-roll second. Between(2, 12, 7) stands for one
  // roll from 2 to 12 that gives 7, not for the sum of two dice. The talisman cases go through all
  // ten faces, so both faces of each pair are tied to their name.
  const TextCase cases[] = {
      {.rolls = {D(100, 72), D(6, 1)}, .expected = "Ointment of Blessing"},
      {.rolls = {D(100, 76), D(6, 2)}, .expected = "Ointment of Healing"},
      {.rolls = {D(100, 74), D(6, 3)}, .expected = "Ointment of Poison"},
      {.rolls = {D(100, 74), D(6, 4)}, .expected = "Ointment of Scarring"},
      {.rolls = {D(100, 74), D(6, 5)}, .expected = "Ointment of Soothing"},
      {.rolls = {D(100, 74), D(6, 6)}, .expected = "Ointment of Tanning"},
      // The lead-in's blank and the number's blank stand side by side.
      {.rolls = {D(100, 87), Between(2, 12, 2)}, .expected = "Scarab of Protection,  2 charges"},
      {.rolls = {D(100, 88), Between(2, 12, 7)}, .expected = "Scarab of Protection,  7 charges"},
      {.rolls = {D(100, 87), Between(2, 12, 12)}, .expected = "Scarab of Protection,  12 charges"},
      {.rolls = {D(100, 93), D(10, 1)}, .expected = "Lesser Talisman of Air Travel"},
      {.rolls = {D(100, 94), D(10, 2)}, .expected = "Lesser Talisman of Air Travel"},
      {.rolls = {D(100, 93), D(10, 3)}, .expected = "Lesser Talisman of Earth Travel"},
      {.rolls = {D(100, 93), D(10, 4)}, .expected = "Lesser Talisman of Earth Travel"},
      {.rolls = {D(100, 93), D(10, 5)}, .expected = "Lesser Talisman of Fire Travel"},
      {.rolls = {D(100, 93), D(10, 6)}, .expected = "Lesser Talisman of Fire Travel"},
      {.rolls = {D(100, 93), D(10, 7)}, .expected = "Lesser Talisman of Water Travel"},
      {.rolls = {D(100, 93), D(10, 8)}, .expected = "Lesser Talisman of Water Travel"},
      {.rolls = {D(100, 93), D(10, 9)}, .expected = "Greater Talisman of Elemental Travel"},
      {.rolls = {D(100, 94), D(10, 10)}, .expected = "Greater Talisman of Elemental Travel"},
  };
  testing::ExpectTexts(RollMiscItems, cases);
}

TEST(RollMiscItems, FillsEveryEntryInOrderAndNothingForNoItems) {
  // Five rolls serve three items: 10 alone gives the boat, 88 and 5 the scarab, 72 and 6 the
  // ointment. An item that drew too many or too few rolls would shift the ones after it.
  testing::ExpectEntries(
      RollMiscItems, {D(100, 10), D(100, 88), Between(2, 12, 5), D(100, 72), D(6, 6)},
      {"Undersea Boat", "Scarab of Protection,  5 charges", "Ointment of Tanning"});
}

TEST(RollMiscItems, EveryRandomItemIsOneOfTheForms) {
  // The alternatives are matched against a whole text, so "Crystal Ball" does not let through a
  // ball with an unknown ending. Scarabs are left out because their count is checked separately.
  const std::regex named(
      "Amulet of Protection from Crystal Balls and ESP|Bag of Devouring|Bag of Holding|"
      "Undersea Boat|Boots of Levitation|Boots of Speed|Boots of Travelling/Leaping|"
      "Bowl of Commanding Water Elementals|Brazier of Commanding Fire Elementals|"
      "Broom of Flying|Censer of Commanding Air Elementals|Chime of Time|Crystal Ball|"
      "Crystal Ball with Clairaudiance|Crystal Ball with ESP|Displacer Cloak|Drums of Panic|"
      "Efreeti Bottle|Egg of Wonder|Elven Boots|Elven Cloak|Flying Carpet|"
      "Gauntlets of Ogre Power|Girdle of Giant Strength|Helm of Alignment Changing|"
      "Helm of Reading|Helm of Telepathy|Helm of Teleportation|Horn of Blasting|"
      "Hurricane Lamp|Lamp of Long Burning|Medallion of ESP, (30|90)' range|"
      "Mirror of Life Trapping|Muzzle of Training|Finger Nail|Nail of Pointing|"
      "Ointment of (Blessing|Healing|Poison|Scarring|Soothing|Tanning)|Pouch of Security|"
      "Quill of Copying|Rope of Climbing|Slate of Identification|"
      "Stone of Commanding Earth Elementals|"
      "Lesser Talisman of (Air|Earth|Fire|Water) Travel|Greater Talisman of Elemental Travel|"
      "Wheel of Floating|Wheel of Fortune|Square Wheel");
  // The two blanks after the comma are part of the form: one from the lead-in, one from the signed
  // count.
  const std::regex scarab("Scarab of Protection,  ([0-9]+) charges");
  RandomDice dice(17);
  // Two rolls in 100 are scarabs, so about 400 of the 20000 items are expected to be one, or some
  // 36 for each of the 11 counts.
  std::vector<std::string> items(20000);
  RollMiscItems(dice, items);
  // Both start values lie outside 2 to 12 on the wrong side, so a batch without any scarab fails
  // the final comparisons.
  int fewest = 99;
  int most = 0;
  for (const std::string& item : items) {
    std::smatch match;
    // The captured digits feed both bounds; a text that is not a scarab must match the other
    // pattern instead.
    if (std::regex_match(item, match, scarab)) {
      fewest = std::min(fewest, std::stoi(match[1]));
      most = std::max(most, std::stoi(match[1]));
    } else {
      ASSERT_TRUE(std::regex_match(item, named)) << '"' << item << '"';
    }
  }
  // Equality checks both directions: no count falls outside 2 to 12, and both ends are reached.
  EXPECT_EQ(fewest, 2);
  EXPECT_EQ(most, 12);
}

}  // namespace
}  // namespace hoard
