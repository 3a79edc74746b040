/*
 * Turns an item roll of 1 to 100 into riding gear: barding takes a second roll for its material, a
 * bridle takes a d6, and the other rows are plain names.
 */
#include <array>

#include "items/marvelous/subtable_rows.h"
#include "items/marvelous/subtables.h"

namespace hoard::marvelous {
namespace {

// Barding comes in the armour kinds of a rider's horse, the light ones most often.
constexpr std::array<TextRow, 7> kMaterialRows{{
    {10, "Leather "},
    {17, "Scale "},
    {30, "Chain "},
    {39, "Banded "},
    {50, "Plate "},
    {55, "Field "},
    {58, "Joust "},
}};
static_assert(CoversDie(kMaterialRows, 58));
// Each material carries its own trailing space because it is set directly before the name: a 12
// gives "Scale Barding of Easy Travel".
constexpr PieceTable kMaterials{kMaterialRows, Place::kFront};

constexpr std::array<Face, 6> kBridles{{
    {"Bridle of Control"},
    {"Bridle of Speed"},
    {"Bridle of Silence"},
    {"Bridle of Courage"},
    {"Bridle of Taming"},
    {"Bridle of Sky Riding"},
}};

constexpr std::array<Row, 10> kRows{{
    {6, Face{.name = "Barding of Deceptive Travel", .pieces = &kMaterials}},
    {13, Face{.name = "Barding of Easy Travel", .pieces = &kMaterials}},
    {53, kBridles},
    {60, {"Horseshoes of Speed"}},
    {67, {"Horseshoes of Flying"}},
    {73, {"Horseshoes of Endurance"}},
    {79, {"Muzzle of Calming"}},
    {86, {"Muzzle of Training"}},
    {93, {"Yoke of Strength"}},
    {100, {"Yoke of Obedience"}},
}};
static_assert(CoversDie(kRows, 100));

// 2 bardings, 6 bridles, 3 sets of horseshoes, 2 muzzles and 2 yokes make 15; materials are not
// part of a name and do not count.
constexpr auto kNames = DistinctNames<15>(kRows);

}  // namespace

constinit const Subtable kRidingGear{"riding gear", kNames, &RollOnRows<kRows>};

}  // namespace hoard::marvelous
