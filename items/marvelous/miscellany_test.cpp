/*
 * Checks the texts that kMiscellany composes, by adding cases to the shared CategoryTest suite.
 * Each case holds an item roll, the sub-rolls in the order the subtable must ask for them, and the
 * expected text. The test body hands the sub-rolls to scripted dice, calls the subtable's roll and
 * compares the result. An empty list stands for an item roll that fixes the text alone, such as 45
 * for the Gavel of Justice. Rows that roll a further die are tried at their first and last item
 * roll, such as 8 and 21 for the balloons, so a boundary moved inwards shows up here.
 */
#include <gtest/gtest.h>

#include "dice/scripted_dice.h"
#include "items/marvelous/subtable_case.h"
#include "items/marvelous/subtables.h"

namespace hoard::marvelous {
namespace {

using testing::Between;
using testing::D;

// The cases store this pointer and read nothing through it until the test body calls roll. It can
// be constexpr although this file sees only the extern declaration of kMiscellany, because the
// address of a namespace-scope object is a constant while its contents are not known here.
// Sub-rolls nest in the order of the list: item roll 3 with D(5, 3) reaches the crystal ball, and
// D(8, 5) then adds its sense.
constexpr const Subtable* kTable = &kMiscellany;

// Item rolls here are the category's own roll of 1 to 89.
INSTANTIATE_TEST_SUITE_P(
    Miscellany, CategoryTest,
    ::testing::Values(
        SubtableCase{kTable, 1, {D(5, 1)}, "Ball of Bouncing"},
        SubtableCase{kTable, 7, {D(5, 4)}, "Ball of Lightning"},
        // A crystal ball's d8: 1 to 4 nothing more, 5 and 6 a sense, 7 and 8 sending.
        SubtableCase{kTable, 3, {D(5, 3), D(8, 1)}, "Crystal Ball"},
        SubtableCase{kTable, 3, {D(5, 3), D(8, 4)}, "Crystal Ball"},
        SubtableCase{kTable, 3, {D(5, 3), D(8, 5)}, "Crystal Ball with Clairaudiance"},
        SubtableCase{kTable, 3, {D(5, 3), D(8, 6)}, "Crystal Ball with ESP"},
        SubtableCase{kTable, 3, {D(5, 3), D(8, 7)}, "Crystal Ball of Sending"},
        SubtableCase{kTable, 3, {D(5, 3), D(8, 8)}, "Crystal Ball of Sending"},
        SubtableCase{kTable, 5, {D(5, 5), D(4, 1)}, "Elemental Ball (Air)"},
        SubtableCase{kTable, 5, {D(5, 5), D(4, 2)}, "Elemental Ball (Earth)"},
        SubtableCase{kTable, 5, {D(5, 5), D(4, 3)}, "Elemental Ball (Fire)"},
        SubtableCase{kTable, 5, {D(5, 5), D(4, 4)}, "Elemental Ball (Water)"},
        SubtableCase{kTable, 8, {D(10, 1)}, "Balloon of Floating"},
        SubtableCase{kTable, 21, {D(10, 2)}, "Balloon of Floating"},
        SubtableCase{kTable, 15, {D(10, 10)}, "Water Balloon"},
        SubtableCase{kTable, 22, {D(6, 2)}, "Funny Bone"},
        SubtableCase{kTable, 28, {D(6, 3)}, "Funny Bone"},
        SubtableCase{kTable, 25, {D(6, 6)}, "Wishbone"},
        SubtableCase{kTable, 29, {}, "Bowl of Commanding Water Elementals"},
        SubtableCase{kTable, 30, {}, "Brazier of Commanding Fire Elementals"},
        SubtableCase{kTable, 31, {}, "Censer of Controlling Air Elementals"},
        SubtableCase{kTable, 32, {D(8, 1)}, "Dust of Appearance"},
        SubtableCase{kTable, 44, {D(8, 8)}, "Dust of Tracelessness"},
        SubtableCase{kTable, 45, {}, "Gavel of Justice"},
        SubtableCase{kTable, 46, {}, "Gavel of Order"},
        SubtableCase{kTable, 47, {}, "Gavel of Silence"},
        SubtableCase{kTable, 48, {D(6, 2)}, "Lens of Magnification"},
        SubtableCase{kTable, 48, {D(6, 3)}, "Lens of Magnification"},
        SubtableCase{kTable, 50, {D(6, 5), Between(2, 20, 2)}, "Lens of Reflection, 2 charges"},
        SubtableCase{kTable, 55, {D(6, 5), Between(2, 20, 20)}, "Lens of Reflection, 20 charges"},
        SubtableCase{kTable, 56, {D(6, 1)}, "Net of Entrapment"},
        SubtableCase{kTable, 65, {D(6, 6)}, "Net of Swimming"},
        SubtableCase{kTable, 66, {D(6, 1)}, "Ointment of Healing"},
        SubtableCase{kTable, 75, {D(6, 4)}, "Ointment of Youth"},
        SubtableCase{kTable, 70, {D(6, 5)}, "Poison Ointment"},
        SubtableCase{kTable, 70, {D(6, 6)}, "Flying Ointment"},
        SubtableCase{kTable, 76, {D(6, 1)}, "Fishing Pole of Plenty"},
        SubtableCase{kTable, 85, {D(6, 6)}, "Totem Pole"},
        SubtableCase{kTable, 86, {}, "Stone of Controlling Earth Elementals"},
        SubtableCase{kTable, 87, {}, "Sundail of Timekeeping"},
        SubtableCase{kTable, 88, {}, "Sundail of Timekeeping"},
        SubtableCase{kTable, 89, {}, "Xantippe of Annoyance"}));

}  // namespace
}  // namespace hoard::marvelous
