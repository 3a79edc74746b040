/*
 * Turns an item roll of 1 to 100 into the name of something worn on the head or neck: up to 92 a
 * second die picks from the row's list, and above that the roll alone settles which nightcap it
 * is.
 */
#include <array>

#include "items/marvelous/subtable_rows.h"
#include "items/marvelous/subtables.h"

namespace hoard::marvelous {
namespace {

constexpr std::array<Face, 4> kCollars{{
    {"Collar of Water Breathing"},
    {"Collar of Obedience"},
    {"Collar of Protection"},
    {"Collar of Choking"},
}};

constexpr std::array<Face, 4> kHats{{
    {"Hat of Disguise"},
    {"Hat of Holding"},
    {"Hat of Thinking"},
    {"Hat of Headlessness"},
}};

constexpr std::array<Face, 4> kHelms{{
    {"Helm of Alignment Changing"},
    {"Helm of Reading"},
    {"Helm of Telepathy"},
    {"Helm of Teleportation"},
}};

constexpr std::array<Face, 8> kMasks{{
    {"Mask of Disguise"},
    {"Mask of Terror"},
    {"Mask of Breathing"},
    {"Mask of Night Sight"},
    {"Mask of Laughter"},
    {"Mask of Silence"},
    {"Mask of Charming"},
    {"Mask of Stone Gazing"},
}};

constexpr std::array<Row, 6> kRows{{
    {18, kCollars},
    {36, kHats},
    {55, kHelms},
    {92, kMasks},
    {96, {"Nightcap of Sleep"}},
    {100, {"Nightcap of Vision"}},
}};
static_assert(CoversDie(kRows, 100));

// 4 collars, 4 hats, 4 helms, 8 masks and 2 nightcaps make 22. Adding or renaming a face so that
// this count changes stops the build.
constexpr auto kNames = DistinctNames<22>(kRows);

}  // namespace

constinit const Subtable kNeckwearAndHeadgear{"neckwear and headgear", kNames, &RollOnRows<kRows>};

}  // namespace hoard::marvelous
