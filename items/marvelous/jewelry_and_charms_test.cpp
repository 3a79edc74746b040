/*
 * Checks the jewelry and charms table with scripted dice. Each case starts at a given item roll,
 * supplies the dice that the row and face ask for, and states the whole text expected, including
 * where a count stands and how its unit is written. The order of the scripted dice matters: the
 * face die comes before the count.
 */
#include <gtest/gtest.h>

#include "dice/scripted_dice.h"
#include "items/marvelous/subtable_case.h"
#include "items/marvelous/subtables.h"

namespace hoard::marvelous {
namespace {

using testing::Between;
using testing::D;

// The address of an object with static storage is a constant expression even when the object is
// defined in another translation unit, so this can be constexpr.
constexpr const Subtable* kTable = &kJewelryAndCharms;

// The size of the scripted die follows the number of faces in the row: d4 for earrings, d3 for
// gems, d5 for talismans and d6 for the other arrays. The scarab has a row to itself, so its count
// is the first die after the item roll. Counts are tried at both ends of their range, such as 2
// and 12 charges for the scarab, and the two talisman cases on 100 show the last lesser face, 4,
// next to the greater one, 5.
INSTANTIATE_TEST_SUITE_P(
    JewelryAndCharms, CategoryTest,
    ::testing::Values(
        SubtableCase{kTable, 1, {}, "Amulet of Protection vs. Crystal Balls & ESP"},
        SubtableCase{kTable, 3, {}, "Amulet of Timekeeping"},
        SubtableCase{kTable, 4, {}, "Amulet of Timekeeping"},
        // Beads: the face, then 2 to 5 beads written in front.
        SubtableCase{kTable, 5, {D(6, 4), Between(2, 5, 4)}, "4 Prayer Beads"},
        SubtableCase{kTable, 15, {D(6, 1), Between(2, 5, 2)}, "2 Beads of Force"},
        SubtableCase{kTable, 10, {D(6, 3), Between(2, 5, 5)}, "5 Glass Beads"},
        SubtableCase{kTable, 16, {}, "Brooch of Charming"},
        SubtableCase{kTable, 19, {}, "Brooch of Shielding"},
        SubtableCase{kTable, 20, {}, "Cameo of Likeness"},
        SubtableCase{kTable, 23, {}, "Cameo of Memories"},
        SubtableCase{kTable, 24, {}, "Crown of Command"},
        SubtableCase{kTable, 27, {}, "Crown of Might"},
        SubtableCase{kTable, 28, {D(4, 3)}, "Earring of Protection +1"},
        SubtableCase{kTable, 35, {D(4, 4)}, "Earring of Whispers"},
        SubtableCase{kTable, 36, {}, "Four-Leaf Clover"},
        SubtableCase{kTable, 37, {}, "Four-Leaf Clover"},
        SubtableCase{kTable, 38, {D(3, 2), D(4, 1)}, "Gem of Ideas, 1 uses"},
        SubtableCase{kTable, 44, {D(3, 2), D(4, 4)}, "Gem of Ideas, 4 uses"},
        SubtableCase{kTable, 40, {D(3, 3)}, "Gem of Seeing"},
        SubtableCase{kTable, 45, {D(6, 6)}, "Heart of the Lion"},
        SubtableCase{kTable, 55, {D(6, 1)}, "Heart of Courage"},
        // The leaf of falling always holds at least one charge.
        SubtableCase{kTable, 56, {D(6, 4), Between(1, 24, 1)}, "Leaf of Falling, 1 charges"},
        SubtableCase{kTable, 66, {D(6, 4), Between(1, 24, 24)}, "Leaf of Falling, 24 charges"},
        SubtableCase{kTable, 60, {D(6, 5)}, "Leaf of Shade"},
        SubtableCase{kTable, 67, {D(6, 3)}, "Medallion of ESP (30' range)"},
        SubtableCase{kTable, 77, {D(6, 4)}, "Medallion of ESP (90' Range)"},
        SubtableCase{kTable, 78, {D(6, 2)}, "Necklace of Fireballs"},
        SubtableCase{kTable, 88, {D(6, 6)}, "Necklace of Tongues"},
        SubtableCase{kTable, 89, {}, "Penny of Luck"},
        SubtableCase{kTable, 90, {}, "Penny of Luck"},
        SubtableCase{kTable, 91, {}, "Rabbit's Foot"},
        SubtableCase{kTable, 92, {}, "Rabbit's Foot"},
        SubtableCase{kTable, 93, {Between(2, 12, 2)}, "Scarab of Protection, 2 charges"},
        SubtableCase{kTable, 94, {Between(2, 12, 12)}, "Scarab of Protection, 12 charges"},
        SubtableCase{kTable, 95, {}, "Scepter of Light"},
        SubtableCase{kTable, 96, {}, "Scepter of Light"},
        SubtableCase{kTable, 97, {}, "Scepter of Power"},
        SubtableCase{kTable, 98, {}, "Scepter of Power"},
        SubtableCase{kTable, 99, {D(5, 1)}, "Lesser Talisman of Air Travel"},
        SubtableCase{kTable, 100, {D(5, 4)}, "Lesser Talisman of Water Travel"},
        SubtableCase{kTable, 100, {D(5, 5)}, "Greater Talisman of Elemental Travel"}));

}  // namespace
}  // namespace hoard::marvelous
