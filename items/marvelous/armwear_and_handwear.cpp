/*
 * Holds the armwear and handwear items as compile-time tables. A d100 roll picks a row, and a row
 * with a group of items takes a further roll among its faces.
 */
#include <array>

#include "items/marvelous/subtable_rows.h"
#include "items/marvelous/subtables.h"

namespace hoard::marvelous {
namespace {

constexpr std::array<Face, 6> kArmbands{{
    {"Armband of Archery"},
    {"Armband of Defense"},
    {"Armband of Might"},
    {"Armband of Healing"},
    {"Armband of Throwing"},
    {"Armband of Weakness"},
}};

constexpr std::array<Face, 6> kGauntlets{{
    {"Gauntlets of Dexterity"},
    {"Gauntlets of Fumbling"},
    {"Gauntlets of Swimming and Climbing"},
    {"Gauntlets of Ogre Power"},
    {"Gauntlets of Fire Handling"},
    {"Gauntlets of Punching"},
}};

// Rolls 1 to 46 lead to the armbands, 47 to 54 to the claws and 55 to 100 to the gauntlets.
constexpr std::array<Row, 3> kRows{{
    {46, kArmbands},
    {54, {"Claws of Raking"}},
    {100, kGauntlets},
}};
static_assert(CoversDie(kRows, 100));

// 6 armbands, 1 set of claws and 6 gauntlets make 13 names.
constexpr auto kNames = DistinctNames<13>(kRows);

}  // namespace

constinit const Subtable kArmwearAndHandwear{"armwear and handwear", kNames, &RollOnRows<kRows>};

}  // namespace hoard::marvelous
