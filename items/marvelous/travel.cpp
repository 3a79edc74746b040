/*
 * Defines the land and water travel categories as constant rows over a roll of 1 to 100. A row
 * gives a fixed name, leads to a group of equally likely faces, or, for one water row, calls a
 * function that draws from the whole category. Each names list is derived from its rows, and the
 * two subtables at the end expose them.
 */
#include <array>
#include <string>
#include <string_view>

#include "dice/range_table.h"
#include "items/marvelous/subtable_rows.h"
#include "items/marvelous/subtables.h"

namespace hoard::marvelous {
namespace {

// Land travel.

// One hasty wheel in five floats over whatever it rolls on.
constexpr std::array<PieceRow, 2> kFloatingRows{{{1, "Floating "}, {5, ""}}};
static_assert(CoversDie(kFloatingRows, 5));
// Placed in front, the piece brings its own blank: a 1 on the d5 gives "Floating " + "Hasty
// Wheel".
constexpr PieceTable kFloatingOnOneInFive{kFloatingRows, Place::kFront};

constexpr std::array<Face, 8> kTents{{
    {.name = "Tent of Comfort"},
    {.name = "Tent of Concealment"},
    {.name = "Tent of Expansion"},
    {.name = "Tent of Rest"},
    {.name = "Tent of Warding"},
    {.name = "Tent of Warmth"},
    {.name = "Self-Pitching Tent"},
    {.name = "X-Tent"},
}};

// Eight faces make a d8. Only a 2 leads to a second sub-roll, so a floating wheel comes up on 1 in
// 40 wheel rolls.
constexpr std::array<Face, 8> kWheels{{
    {.name = "Wheel of Fortune"},
    {.name = "Hasty Wheel", .pieces = &kFloatingOnOneInFive},
    {.name = "Wheel of Climbing"},
    {.name = "Wheel of Endurance"},
    {.name = "Silent Wheel"},
    {.name = "Squeaky Wheel"},
    {.name = "Wheel of Water Crossing"},
    {.name = "Wheel of Returning"},
}};

constexpr std::array<Row, 5> kLandRows{{
    {6, {.name = "Flying Carpet"}},
    {11, {.name = "Cart of Following"}},
    {16, {.name = "Cart of Hauling"}},
    {58, kTents},
    {100, kWheels},
}};
static_assert(CoversDie(kLandRows, 100));

// Three fixed names, eight tents and eight wheels make the 19.
constexpr auto kLandNames = DistinctNames<19>(kLandRows);

// Water travel.

constexpr std::array<Face, 5> kAnchors{{
    {.name = "Anchor of Calming"},
    {.name = "Anchor of Floating"},
    {.name = "Anchor of Holding"},
    {.name = "Anchor of Returning"},
    {.name = "Anchor of Sinking"},
}};

constexpr std::array<Face, 6> kBoats{{
    {.name = "Folding Boat"},
    {.name = "Boat of Safe Passage"},
    {.name = "Boat of Speed"},
    {.name = "Boat of Towing"},
    {.name = "Dream Boat"},
    {.name = "Undersea Boat"},
}};

// Declared ahead to break a circle: the rows need this function's address, its body needs the
// names, and the names are derived from the rows.
std::string AnyWaterTravelName(Dice& dice, std::string_view);

// The catalogue leaves the rolls 88 and 89 between the ether oar and the oar of rowing
// without a row. They give any of the category's names, each equally likely, so that neither
// oar gains from them.
constexpr std::array<Row, 15> kWaterRows{{
    {23, kAnchors},
    {50, kBoats},
    {54, {.name = "Canoe of Portage"}},
    {58, {.name = "Canoe of the Rapids"}},
    {62, {.name = "Figurehead of Protection"}},
    {66, {.name = "Cursed Figurehead"}},
    {70, {.name = "Gaff of Hooking"}},
    {74, {.name = "Gaff of Landing"}},
    {78, {.name = "Half Mast"}},
    {82, {.name = "Portable Mast"}},
    {87, {.name = "Ether Oar"}},
    {89, {.name = "", .vary = AnyWaterTravelName}},
    {91, {.name = "Oar of Rowing"}},
    {95, {.name = "Rudder of Guidance"}},
    {100, {.name = "Xiphoid Xebec"}},
}};
static_assert(CoversDie(kWaterRows, 100));

// Five anchors, six boats and twelve fixed names make the 23; the row for 88 and 89 adds none of
// its own. Their order follows the rows, which sets the face each name has on the d23.
constexpr auto kWaterNames = DistinctNames<23>(kWaterRows);

// The row's own name is passed in but not used. A 20 on the d23 gives the Ether Oar, after 11
// anchors and boats and 8 fixed names.
std::string AnyWaterTravelName(Dice& dice, std::string_view) { return AnyName(dice, kWaterNames); }

}  // namespace

constinit const Subtable kLandTravel{"land travel", kLandNames, &RollOnRows<kLandRows>};
constinit const Subtable kWaterTravel{"water travel", kWaterNames, &RollOnRows<kWaterRows>};

}  // namespace hoard::marvelous
