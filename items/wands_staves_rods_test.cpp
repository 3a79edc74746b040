/*
 * Checks the wand, staff and rod names against scripted dice, then against a large random batch.
 * The scripted tests list the expected draws in order, each with its range and its result, so they
 * pin both the text and the sequence of rolls behind it. Range tests cover the rows that name an
 * item directly, case lists cover charge limits and the two sub-tables, and the last test accepts
 * only the known forms.
 */
#include "items/wands_staves_rods.h"

#include <gtest/gtest.h>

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

TEST(RollWandsStavesRods, WandsAtBothEndsOfTheirRangesCarryThreeToThirtyCharges) {
  const RangeRow wands[] = {
      {1, 5, "Wand of Cold"},
      {6, 10, "Wand of Enemy Detection"},
      {11, 14, "Wand of Fear"},
      {15, 19, "Wand of Fireballs"},
      {20, 23, "Wand of Illusion"},
      {24, 28, "Wand of Lightning Bolts"},
      {29, 33, "Wand of Magic Detection"},
      {34, 38, "Wand of Metal Detection"},
      {39, 42, "Wand of Negation"},
      {43, 47, "Wand of Paralyzation"},
      {48, 52, "Wand of Polymorphing"},
      {53, 56, "Wand of Secret Door Detection"},
      {57, 60, "Wand of Trap Detection"},
  };
  // After the d100 the script holds one draw from 3 to 30 that comes up 17, which is why the same
  // suffix fits each wand in the list.
  testing::ExpectBothEnds(RollWandsStavesRods, wands, {Between(3, 30, 17)}, ", 17 charges");
}

// Rolls 67 to 69 are left out because they need a second d100 before the charges; the elemental
// test below covers them. The single-number rows, 61, 79 and 88, have the same roll at both ends.
TEST(RollWandsStavesRods, StavesAtBothEndsOfTheirRangesCarryTwoToFortyCharges) {
  const RangeRow staves[] = {
      {61, 61, "Staff of Commanding"}, {62, 63, "Staff of Dispelling"},
      {64, 66, "Staff of the Druids"}, {70, 71, "Staff of Harming"},
      {72, 78, "Staff of Healing"},    {79, 79, "Staff of Power"},
      {80, 82, "Snake Staff"},         {83, 85, "Staff of Striking"},
      {86, 87, "Staff of Withering"},  {88, 88, "Staff of Wizardry"},
  };
  testing::ExpectBothEnds(RollWandsStavesRods, staves, {Between(2, 40, 23)}, ", 23 charges");
}

// No draw and no suffix are passed on, since a rod ends with its name. A roll of 100 is missing
// here because it goes on to a d10 for the colour.
TEST(RollWandsStavesRods, RodsAtBothEndsOfTheirRangesCarryNoCharges) {
  const RangeRow rods[] = {
      {89, 90, "Rod of Cancellation"}, {91, 91, "Rod of Dominion"}, {92, 92, "Rod of Health"},
      {93, 94, "Rod of Inertia"},      {95, 95, "Rod of Parrying"}, {96, 96, "Rod of Victory"},
      {97, 99, "Rod of Weaponry"},
  };
  testing::ExpectBothEnds(RollWandsStavesRods, rods);
}

// Both limits are inclusive for wands and for staves. The d100 values also sit on row edges: 11 is
// the first roll of Wand of Fear, after 10 ends the row above, and 88 is the last roll that gives
// a staff.
TEST(RollWandsStavesRods, ChargesRunFromTheFewestToTheMost) {
  const TextCase cases[] = {
      {.rolls = {D(100, 11), Between(3, 30, 3)}, .expected = "Wand of Fear, 3 charges"},
      {.rolls = {D(100, 1), Between(3, 30, 30)}, .expected = "Wand of Cold, 30 charges"},
      {.rolls = {D(100, 61), Between(2, 40, 2)}, .expected = "Staff of Commanding, 2 charges"},
      {.rolls = {D(100, 88), Between(2, 40, 40)}, .expected = "Staff of Wizardry, 40 charges"},
  };
  testing::ExpectTexts(RollWandsStavesRods, cases);
}

// The first two cases use 67 and 69, the ends of the outer row, and the rest use 68. The second
// d100 takes both ends of each sub-table row, so neighbours such as 21, 22 and 23 must give Air,
// Elemental Power and Earth. The charge draw comes last, after the name is settled.
TEST(RollWandsStavesRods, ElementalStavesAreNamedByTheirSubTableThenCharged) {
  const TextCase cases[] = {
      {.rolls = {D(100, 67), D(100, 1), Between(2, 40, 12)},
       .expected = "Staff of Air, 12 charges"},
      {.rolls = {D(100, 69), D(100, 21), Between(2, 40, 12)},
       .expected = "Staff of Air, 12 charges"},
      {.rolls = {D(100, 68), D(100, 22), Between(2, 40, 5)},
       .expected = "Staff of Elemental Power, 5 charges"},
      {.rolls = {D(100, 68), D(100, 23), Between(2, 40, 5)},
       .expected = "Staff of Earth, 5 charges"},
      {.rolls = {D(100, 68), D(100, 42), Between(2, 40, 5)},
       .expected = "Staff of Earth, 5 charges"},
      {.rolls = {D(100, 68), D(100, 43), Between(2, 40, 5)},
       .expected = "Staff of Fire, 5 charges"},
      {.rolls = {D(100, 68), D(100, 63), Between(2, 40, 5)},
       .expected = "Staff of Fire, 5 charges"},
      {.rolls = {D(100, 68), D(100, 64), Between(2, 40, 5)},
       .expected = "Staff of Water, 5 charges"},
      {.rolls = {D(100, 68), D(100, 84), Between(2, 40, 5)},
       .expected = "Staff of Water, 5 charges"},
      {.rolls = {D(100, 68), D(100, 85), Between(2, 40, 12)},
       .expected = "Staff of Air and Water, 12 charges"},
      {.rolls = {D(100, 68), D(100, 91), Between(2, 40, 12)},
       .expected = "Staff of Air and Water, 12 charges"},
      {.rolls = {D(100, 68), D(100, 92), Between(2, 40, 40)},
       .expected = "Staff of Earth and Fire, 40 charges"},
      {.rolls = {D(100, 68), D(100, 98), Between(2, 40, 40)},
       .expected = "Staff of Earth and Fire, 40 charges"},
      {.rolls = {D(100, 68), D(100, 99), Between(2, 40, 2)},
       .expected = "Staff of Elemental Power, 2 charges"},
      {.rolls = {D(100, 68), D(100, 100), Between(2, 40, 2)},
       .expected = "Staff of Elemental Power, 2 charges"},
  };
  testing::ExpectTexts(RollWandsStavesRods, cases);
}

// A colour changes between 5 and 6 and again between 8 and 9, and both sides of each step are
// tried. No charge draw follows the d10.
TEST(RollWandsStavesRods, RodsOfTheWyrmShowTheirColour) {
  const TextCase cases[] = {
      {.rolls = {D(100, 100), D(10, 1)}, .expected = "Rod of the Wyrm (Gold)"},
      {.rolls = {D(100, 100), D(10, 5)}, .expected = "Rod of the Wyrm (Gold)"},
      {.rolls = {D(100, 100), D(10, 6)}, .expected = "Rod of the Wyrm (Blue)"},
      {.rolls = {D(100, 100), D(10, 8)}, .expected = "Rod of the Wyrm (Blue)"},
      {.rolls = {D(100, 100), D(10, 9)}, .expected = "Rod of the Wyrm (Black)"},
      {.rolls = {D(100, 100), D(10, 10)}, .expected = "Rod of the Wyrm (Black)"},
  };
  testing::ExpectTexts(RollWandsStavesRods, cases);
}

// The five items use two, one, two, three and two draws, ten in all. An item that drew too many or
// too few would shift the rolls of those after it, so this also shows that one item is finished
// before the next begins.
TEST(RollWandsStavesRods, FillsEveryEntryInOrderAndNothingForNoItems) {
  testing::ExpectEntries(
      RollWandsStavesRods,
      {D(100, 60), Between(3, 30, 9), D(100, 97), D(100, 80), Between(2, 40, 31), D(100, 68),
       D(100, 22), Between(2, 40, 4), D(100, 100), D(10, 9)},
      {"Wand of Trap Detection, 9 charges", "Rod of Weaponry", "Snake Staff, 31 charges",
       "Staff of Elemental Power, 4 charges", "Rod of the Wyrm (Black)"});
}

TEST(RollWandsStavesRods, EveryRandomItemIsOneOfTheForms) {
  // Group 1 is the kind of wand and group 2 the charges. The number pattern admits 1 to 99 without
  // a leading zero, so the real limits are tested separately below.
  const std::regex wand(
      "Wand of (Cold|Enemy Detection|Fear|Fireballs|Illusion|Lightning Bolts|Magic Detection|"
      "Metal Detection|Negation|Paralyzation|Polymorphing|Secret Door Detection|"
      "Trap Detection), ([1-9][0-9]?) charges");
  // The inner list of names is a group of its own, which makes the charges group 3. Air may stand
  // before Air and Water because the whole string has to match, so the search goes on to the
  // longer name when the short one leaves text over.
  const std::regex staff(
      "(Staff of (Commanding|Dispelling|the Druids|Harming|Healing|Power|Striking|Withering|"
      "Wizardry|Air|Earth|Fire|Water|Air and Water|Earth and Fire|Elemental Power)|Snake Staff)"
      ", ([1-9][0-9]?) charges");
  const std::regex rod(
      "Rod of (Cancellation|Dominion|Health|Inertia|Parrying|Victory|Weaponry|"
      "the Wyrm \\((Gold|Blue|Black)\\))");
  RandomDice dice(11);
  // With even rolls the staff of elemental power is the rarest result: 3 in 100 for the outer row
  // times 3 in 100 for rolls 22, 99 and 100, or about 18 of 20000 items.
  std::vector<std::string> items(20000);
  RollWandsStavesRods(dice, items);
  for (const std::string& item : items) {
    std::smatch match;
    if (std::regex_match(item, match, wand)) {
      // The group holds one or two digits once the pattern has matched, so the conversion cannot
      // fail.
      const int charges = std::stoi(match[2]);
      EXPECT_TRUE(charges >= 3 && charges <= 30) << item;
    } else if (std::regex_match(item, match, staff)) {
      const int charges = std::stoi(match[3]);
      EXPECT_TRUE(charges >= 2 && charges <= 40) << item;
    } else {
      // What is neither wand nor staff must be a rod, and a rod followed by charges would not
      // match. ASSERT_TRUE ends the test at the first unknown text, while a wrong charge count
      // above is reported and the loop goes on.
      ASSERT_TRUE(std::regex_match(item, rod)) << '"' << item << '"';
    }
  }
}

}  // namespace
}  // namespace hoard
