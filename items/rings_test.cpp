/*
 * Checks the ring descriptions against scripted dice, mostly through ExpectRings, which makes one
 * ring per case. The tests follow the ways a ring gets its text: straight from the d100, from a
 * sub-table, with charges, a radius or wishes, from stored spells, or after delusion rolls. The
 * last tests call the functions directly, to see several rings share one run of rolls and to count
 * the reseeds. The rolls of a case stand in the order the ring code draws them, so reordering
 * draws breaks cases even where the texts stay the same.
 */
#include "items/rings.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "dice/scripted_dice.h"

namespace hoard {
namespace {

using testing::Between;
using testing::D;

// One ring: the rolls it uses up, from the first d100 to the last detail, and its complete text.
struct RingCase {
  std::vector<testing::ScriptedRoll> rolls;
  std::string text;
};

// Gives each case its own dice and a single entry to fill, so no roll left over from one case can
// reach the next.
void ExpectRings(const std::vector<RingCase>& cases) {
  for (const RingCase& c : cases) {
    // The cases share one expectation line, so the trace is what tells which of them failed.
    SCOPED_TRACE(c.text);
    testing::ScriptedDice dice(c.rolls);
    std::array<std::string, 1> items;
    RollRings(dice, SpellListKind::kStandard, items);
    EXPECT_EQ(items[0], c.text);
  }
}

// Covers the rings that are complete after one d100. The results left out lead to more rolls and
// are tested below: 3 to 8, 14 to 17, 33 to 35, 41 to 45, 60 and 61, 65 to 75, 97 and 98.
TEST(RollRings, RingsWithoutSubtable) {
  ExpectRings({
      {{D(100, 1)}, "Ring of Animal Control"},
      {{D(100, 2)}, "Ring of Animal Control"},
      {{D(100, 9)}, "Ring of Djinni Summoning"},
      {{D(100, 10)}, "Ear Ring"},
      {{D(100, 13)}, "Ear Ring"},
      {{D(100, 18)}, "Ring of Fire Resistance"},
      {{D(100, 23)}, "Ring of Fire Resistance"},
      {{D(100, 24)}, "Ring of Holiness"},
      {{D(100, 26)}, "Ring of Holiness"},
      {{D(100, 27)}, "Ring of Human Control"},
      {{D(100, 28)}, "Ring of Invisibility"},
      {{D(100, 32)}, "Ring of Invisibility"},
      {{D(100, 36)}, "Ring of Memory"},
      {{D(100, 38)}, "Ring of Memory"},
      {{D(100, 39)}, "Ring of Plant Control"},
      {{D(100, 40)}, "Ring of Plant Control"},
      {{D(100, 46)}, "Ring of Protection +2"},
      {{D(100, 48)}, "Ring of Protection +2"},
      {{D(100, 49)}, "Ring of Protection +3"},
      {{D(100, 50)}, "Ring of Protection +3"},
      {{D(100, 51)}, "Ring of Protection +4"},
      {{D(100, 52)}, "Ring of Quickness"},
      {{D(100, 55)}, "Ring of Quickness"},
      {{D(100, 56)}, "Ring of Regeneration"},
      {{D(100, 57)}, "Ring of Remedies"},
      {{D(100, 59)}, "Ring of Remedies"},
      {{D(100, 62)}, "Ring of Seeing"},
      {{D(100, 64)}, "Ring of Seeing"},
      {{D(100, 76)}, "Ring of Telekinesis"},
      {{D(100, 77)}, "Ring of Telekinesis"},
      {{D(100, 78)}, "Ring of Truth"},
      {{D(100, 81)}, "Ring of Truth"},
      {{D(100, 82)}, "Ring of Truthfulness"},
      {{D(100, 84)}, "Ring of Truthfulness"},
      {{D(100, 85)}, "Ring of Truthlessness"},
      {{D(100, 86)}, "Ring of Truthlessness"},
      {{D(100, 87)}, "Ring of Water Walking"},
      {{D(100, 91)}, "Ring of Water Walking"},
      {{D(100, 92)}, "Ring of Weakness"},
      {{D(100, 96)}, "Ring of Weakness"},
      {{D(100, 99)}, "Ring of X-Ray Vision"},
      {{D(100, 100)}, "Ring of X-Ray Vision"},
  });
}

// The second d100 is tried at both ends of each element row: 21 is still Air and 22 is already
// Earth. The blank before the parenthesis comes from the ring's own text, not from the element.
TEST(RollRings, ElementalAdaptation) {
  ExpectRings({
      {{D(100, 14), D(100, 1)}, "Ring of Elemental Adaptation (Air)"},
      {{D(100, 17), D(100, 21)}, "Ring of Elemental Adaptation (Air)"},
      {{D(100, 14), D(100, 22)}, "Ring of Elemental Adaptation (Earth)"},
      {{D(100, 14), D(100, 42)}, "Ring of Elemental Adaptation (Earth)"},
      {{D(100, 14), D(100, 43)}, "Ring of Elemental Adaptation (Fire)"},
      {{D(100, 14), D(100, 63)}, "Ring of Elemental Adaptation (Fire)"},
      {{D(100, 14), D(100, 64)}, "Ring of Elemental Adaptation (Water)"},
      {{D(100, 14), D(100, 84)}, "Ring of Elemental Adaptation (Water)"},
      {{D(100, 14), D(100, 85)}, "Ring of Elemental Adaptation (Air and Water)"},
      {{D(100, 14), D(100, 91)}, "Ring of Elemental Adaptation (Air and Water)"},
      {{D(100, 14), D(100, 92)}, "Ring of Elemental Adaptation (Earth and Fire"},
      {{D(100, 14), D(100, 98)}, "Ring of Elemental Adaptation (Earth and Fire"},
      {{D(100, 14), D(100, 99)}, "Ring of Elemental Adaptation (All Elements)"},
      {{D(100, 14), D(100, 100)}, "Ring of Elemental Adaptation (All Elements)"},
  });
}

// Charge ranges starting at 1 are scripted as plain dice, 1 to 6 as a d6, while the others name
// both bounds and then the result: Between(101, 200, 187) gives 187 charges. The unit does not
// change with the count, hence "1 charges". The radius is a 5 in 100 chance, so a second roll of 5
// adds it and 6 does not.
TEST(RollRings, ChargesRadiusAndWishes) {
  ExpectRings({
      {{D(100, 33), D(6, 4)}, "Ring of Life Protection, 4 charges"},
      {{D(100, 35), D(6, 1)}, "Ring of Life Protection, 1 charges"},
      {{D(100, 60), D(4, 3)}, "Ring of Safety, 3 charges"},
      {{D(100, 61), D(4, 4)}, "Ring of Safety, 4 charges"},
      {{D(100, 65), Between(2, 12, 12)}, "Ring of Spell Eating, 12 charges"},
      {{D(100, 67), Between(2, 12, 2)}, "Ring of Spell Eating, 2 charges"},
      // 68 and 69 store spells, 70 and 71 turn them.
      {{D(100, 70), Between(2, 12, 7)}, "Ring of Spell Turning, 7 charges"},
      {{D(100, 71), Between(2, 12, 11)}, "Ring of Spell Turning, 11 charges"},
      {{D(100, 72), Between(101, 200, 187)}, "Ring of Survival, 187 charges"},
      {{D(100, 75), Between(101, 200, 101)}, "Ring of Survival, 101 charges"},
      {{D(100, 41), D(100, 1)}, "Ring of Protection +1, 5' radius"},
      {{D(100, 45), D(100, 5)}, "Ring of Protection +1, 5' radius"},
      {{D(100, 41), D(100, 6)}, "Ring of Protection +1"},
      {{D(100, 97), D(10, 1)}, "Ring of 1 Wish"},
      {{D(100, 97), D(10, 4)}, "Ring of 1 Wish"},
      {{D(100, 98), D(10, 5)}, "Ring of 2 Wishes"},
      {{D(100, 97), D(10, 7)}, "Ring of 2 Wishes"},
      {{D(100, 97), D(10, 8)}, "Ring of 3 Wishes"},
      {{D(100, 97), D(10, 9)}, "Ring of 3 Wishes"},
      {{D(100, 97), D(10, 10)}, "Ring of 4 Wishes"},
  });
}

// Rolls of a ring of spell storing: count, class, then a level and a pick per spell.
TEST(RollRings, SpellStoring) {
  // In the second case 69 picks spell storing, the d6 gives three spells, and 81 is the first
  // class roll that means cleric. The first two spells draw a d2 after their pick and the third
  // does not, so the number of rolls per spell depends on the spell.
  ExpectRings({
      {{D(100, 68), D(6, 1), D(100, 80), D(100, 28), D(13, 12)}, "Ring of Spell Storing: Sleep"},
      {{D(100, 69), D(6, 3), D(100, 81), D(100, 34), D(8, 4), D(2, 1), D(100, 35), D(8, 1), D(2, 2),
        D(100, 100), D(6, 5)},
       "Ring of Spell Storing: Light(C), Blight, Travel(C)"},
  });
}

// The delusion adds its mark after the finished text, behind charges and stored spells alike. In
// the first case both 3 and 8 are delusions, yet 56 ends up with a single mark. An ear ring still
// goes without "Ring of ".
TEST(RollRings, DelusionsRollAgainAndKeepTheDetailsOfTheRing) {
  ExpectRings({
      {{D(100, 3), D(100, 8), D(100, 56)}, "Ring of Regeneration, Delusion"},
      {{D(100, 5), D(100, 10)}, "Ear Ring, Delusion"},
      {{D(100, 4), D(100, 72), Between(101, 200, 187)}, "Ring of Survival, 187 charges, Delusion"},
      {{D(100, 6), D(100, 68), D(6, 1), D(100, 1), D(100, 1), D(13, 12)},
       "Ring of Spell Storing: Sleep, Delusion"},
  });
}

// The first ring takes the rolls 3 and 1, the second 2, the third 10. A mark kept from the first
// ring would show on the other two.
TEST(RollRings, FillsEveryEntryAndClearsTheDelusionForEachRing) {
  testing::ScriptedDice dice{D(100, 3), D(100, 1), D(100, 2), D(100, 10)};
  std::array<std::string, 3> items;
  RollRings(dice, SpellListKind::kStandard, items);
  // The parentheses around the expected array are needed: without them the preprocessor would
  // split the macro's arguments at the commas inside the angle brackets and braces.
  EXPECT_EQ(items, (std::array<std::string, 3>{"Ring of Animal Control, Delusion",
                                               "Ring of Animal Control", "Ear Ring"}));
  EXPECT_EQ(dice.reseeds(), 0) << "only the spell picks of spell storing reseed";
}

// Calls the function without a ring around it, so the text has no "Ring of ". The d6 of 6 asks for
// the most spells a ring can hold, and the class roll of 1 makes them magic-user spells. A d2
// follows only some picks: 1 gives "Hold Person(M)", while 2 gives "Continual Darkness(M)",
// "Curse(M)" and "Harden".
TEST(RollSpellStoring, HoldsUpToSixSpellsOfOneClassInStoringForm) {
  testing::ScriptedDice dice{D(6, 6), D(100, 1),  D(100, 1), D(13, 3), D(100, 29), D(13, 1),
                             D(2, 2), D(100, 50), D(13, 7),  D(2, 1),  D(100, 65), D(13, 11),
                             D(2, 2), D(100, 76), D(13, 5),  D(2, 2),  D(100, 92), D(13, 13)};
  EXPECT_EQ(RollSpellStoring(dice, SpellListKind::kStandard),
            "Spell Storing: Detect Magic(M), Continual Darkness(M), Hold Person(M), Curse(M), "
            "Harden, Teleport Any Object");
  // One reseed for each of the six spells.
  EXPECT_EQ(dice.reseeds(), 6);
}

}  // namespace
}  // namespace hoard
