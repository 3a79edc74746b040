/*
 * Turns an item roll of 1 to 100 into the name of a container, with a second, smaller roll for
 * barrels, bottles, cans, chalices, pouches and tubs.
 */
#include <array>

#include "items/marvelous/subtable_rows.h"
#include "items/marvelous/subtables.h"

namespace hoard::marvelous {
namespace {

constexpr std::array<Face, 4> kBarrels{{
    {"Barrel of Brewing"},
    {"Barrel of Pickling"},
    {"Barrel of Bottomless Depth"},
    {"Barrel of Fresh Water"},
}};

constexpr std::array<Face, 3> kBottles{{
    {"Bottle of Smoke"},
    {"Bottle of Whispers"},
    {"Bottle of Air"},
}};

// Repeated faces weight the d6: preserving comes up on 1 to 3, plenty on 4 and 5, and worms on 6
// alone.
constexpr std::array<Face, 6> kCans{{
    {"Can of Preserving"},
    {"Can of Preserving"},
    {"Can of Preserving"},
    {"Can of Plenty"},
    {"Can of Plenty"},
    {"Can of Worms"},
}};

constexpr std::array<Face, 4> kChalices{{
    {"Chalice of Healing"},
    {"Chalice of Purity"},
    {"Chalice of Blessing"},
    {"Chalice of Bitterness"},
}};

constexpr std::array<Face, 6> kPouches{{
    {"Kangeroo Pouch"},
    {"Pouch of Security"},
    {"Pouch of Accessibility"},
    {"Pouch of Hidden Coins"},
    {"Pouch of Spilling"},
    {"Pouch of Weightlessness"},
}};

constexpr std::array<Face, 4> kTubs{{
    {"Tub of Cleansing"},
    {"Tub of Rejuvenation"},
    {"Tub of Sailing"},
    {"Tub of Scrying"},
}};

// The number is the last roll of its row, which starts one above the number before it: bottles
// follow 15, so they take 16 to 23. Changing one number therefore resizes the next row as well.
constexpr std::array<Row, 22> kRows{{
    {2, {"Bag of Devouring"}},
    {5, {"Bag of Holding"}},
    {15, kBarrels},
    {23, kBottles},
    {25, {"Batting Cage"}},
    {28, {"Cage of Shrinking"}},
    {30, {"Cage of Imprisonment"}},
    {32, {"Caldron of Heating"}},
    {40, kCans},
    {50, kChalices},
    {52, {"Efreeti Bottle"}},
    {55, {"Jug of Endless Water"}},
    {57, {"Jug of Pouring"}},
    {59, {"Kettle of Boiling"}},
    {61, {"Kettle of Fish"}},
    {76, kPouches},
    {86, kTubs},
    {89, {"Tun of Ale"}},
    {91, {"Tun of Cursed Ale"}},
    {94, {"Urn of Ashes"}},
    {97, {"Urn of Spirits"}},
    {100, {"Urn of Everlasting Flame"}},
}};
static_assert(CoversDie(kRows, 100));

// Sixteen rows with one name and 24 different names on the faces make 40; the cans add three, not
// six.
constexpr auto kNames = DistinctNames<40>(kRows);

}  // namespace

constinit const Subtable kContainers{"containers", kNames, &RollOnRows<kRows>};

}  // namespace hoard::marvelous
