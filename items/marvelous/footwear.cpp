#include <array>

#include "items/marvelous/subtable_rows.h"
#include "items/marvelous/subtables.h"

namespace hoard::marvelous {
namespace {

constexpr std::array<Face, 5> kAnklets{{
    {"Anklet of Swimming"},
    {"Anklet of Grace"},
    {"Anklet of Silent Steps"},
    {"Anklet of Water Walking"},
    {"Anklet of Fleetness"},
}};

// Nine boots are named "Boots of " and what they do; the elven and featherweight boots are
// named by their make.
constexpr std::array<Face, 11> kBoots{{
    {"Boots of Levitation"},
    {"Boots of Climbing"},
    {"Boots of Dancing"},
    {"Boots of Striding"},
    {"Boots of Stamping"},
    {"Boots of Speed"},
    {"Boots of Stealth"},
    {"Boots of Kicking"},
    {"Boots of Travelling and Leaping"},
    {"Elven Boots"},
    {"Featherweight Boots"},
}};

constexpr std::array<Row, 6> kRows{{
    {26, kAnklets},
    {80, kBoots},
    {85, {"Cleats of Sure Footing"}},
    {90, {"Slippers of Spider Climbing"}},
    {95, {"Slippers of Slumber"}},
    {100, {"Ruby Slippers"}},
}};
static_assert(CoversDie(kRows, 100));

constexpr auto kNames = DistinctNames<20>(kRows);

}  // namespace

constinit const Subtable kFootwear{"footwear", kNames, &RollOnRows<kRows>};

}  // namespace hoard::marvelous
