/*
 * Walks the two travel tables with scripted dice and compares the whole text. A case lists the
 * item roll, then the sub-rolls in drawing order, and a fixed name has an empty script. Item rolls
 * are mostly the first or last of a row, so moving a boundary by one shows up as a wrong name. The
 * water cases for 88 and 89 also pin the order of the derived names list: face 1 is the first
 * anchor, face 20 the Ether Oar and face 23 the last row's name. Reordering the water rows or
 * faces therefore changes these expectations too.
 */
#include <gtest/gtest.h>

#include "dice/scripted_dice.h"
#include "items/marvelous/subtable_case.h"
#include "items/marvelous/subtables.h"

namespace hoard::marvelous {
namespace {

using testing::D;

// Tents take 17 to 58 and wheels 59 to 100, 42 rolls each. Within a group the item roll has no
// further effect and the d8 alone picks the name, which is why 59 and 100 can both lead to the
// Hasty Wheel. The d5 faces 2 and 5 are the two ends of the range that leaves the name unmarked.
// The Wheel of Fortune and Wheel of Returning cases script no d5, since those faces carry no piece
// table.
INSTANTIATE_TEST_SUITE_P(
    LandTravel, CategoryTest,
    ::testing::Values(SubtableCase{&kLandTravel, 1, {}, "Flying Carpet"},
                      SubtableCase{&kLandTravel, 6, {}, "Flying Carpet"},
                      SubtableCase{&kLandTravel, 7, {}, "Cart of Following"},
                      SubtableCase{&kLandTravel, 11, {}, "Cart of Following"},
                      SubtableCase{&kLandTravel, 12, {}, "Cart of Hauling"},
                      SubtableCase{&kLandTravel, 16, {}, "Cart of Hauling"},
                      SubtableCase{&kLandTravel, 17, {D(8, 1)}, "Tent of Comfort"},
                      SubtableCase{&kLandTravel, 58, {D(8, 8)}, "X-Tent"},
                      // Only the hasty wheel rolls its d5 for floating.
                      SubtableCase{&kLandTravel, 59, {D(8, 2), D(5, 1)}, "Floating Hasty Wheel"},
                      SubtableCase{&kLandTravel, 100, {D(8, 2), D(5, 2)}, "Hasty Wheel"},
                      SubtableCase{&kLandTravel, 80, {D(8, 2), D(5, 5)}, "Hasty Wheel"},
                      SubtableCase{&kLandTravel, 80, {D(8, 1)}, "Wheel of Fortune"},
                      SubtableCase{&kLandTravel, 100, {D(8, 8)}, "Wheel of Returning"}));

// The rolls 88 and 89 between the ether oar and the oar of rowing give any of the 23 names by
// a d23.
INSTANTIATE_TEST_SUITE_P(
    WaterTravel, CategoryTest,
    ::testing::Values(SubtableCase{&kWaterTravel, 1, {D(5, 1)}, "Anchor of Calming"},
                      SubtableCase{&kWaterTravel, 23, {D(5, 5)}, "Anchor of Sinking"},
                      SubtableCase{&kWaterTravel, 24, {D(6, 1)}, "Folding Boat"},
                      SubtableCase{&kWaterTravel, 50, {D(6, 6)}, "Undersea Boat"},
                      SubtableCase{&kWaterTravel, 51, {}, "Canoe of Portage"},
                      SubtableCase{&kWaterTravel, 55, {}, "Canoe of the Rapids"},
                      SubtableCase{&kWaterTravel, 58, {}, "Canoe of the Rapids"},
                      SubtableCase{&kWaterTravel, 59, {}, "Figurehead of Protection"},
                      SubtableCase{&kWaterTravel, 62, {}, "Figurehead of Protection"},
                      SubtableCase{&kWaterTravel, 63, {}, "Cursed Figurehead"},
                      SubtableCase{&kWaterTravel, 66, {}, "Cursed Figurehead"},
                      SubtableCase{&kWaterTravel, 67, {}, "Gaff of Hooking"},
                      SubtableCase{&kWaterTravel, 74, {}, "Gaff of Landing"},
                      SubtableCase{&kWaterTravel, 75, {}, "Half Mast"},
                      SubtableCase{&kWaterTravel, 78, {}, "Half Mast"},
                      SubtableCase{&kWaterTravel, 79, {}, "Portable Mast"},
                      SubtableCase{&kWaterTravel, 82, {}, "Portable Mast"},
                      SubtableCase{&kWaterTravel, 83, {}, "Ether Oar"},
                      SubtableCase{&kWaterTravel, 87, {}, "Ether Oar"},
                      SubtableCase{&kWaterTravel, 88, {D(23, 1)}, "Anchor of Calming"},
                      SubtableCase{&kWaterTravel, 88, {D(23, 20)}, "Ether Oar"},
                      SubtableCase{&kWaterTravel, 89, {D(23, 23)}, "Xiphoid Xebec"},
                      SubtableCase{&kWaterTravel, 91, {}, "Oar of Rowing"},
                      SubtableCase{&kWaterTravel, 92, {}, "Rudder of Guidance"},
                      SubtableCase{&kWaterTravel, 95, {}, "Rudder of Guidance"},
                      SubtableCase{&kWaterTravel, 96, {}, "Xiphoid Xebec"},
                      SubtableCase{&kWaterTravel, 100, {}, "Xiphoid Xebec"}));

}  // namespace
}  // namespace hoard::marvelous
