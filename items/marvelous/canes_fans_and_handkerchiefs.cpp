/*
 * Gives the text for an item roll on this category: a cane, fan or handkerchief row, where canes
 * and fans go on to pick a face with a second die.
 */
#include <array>

#include "items/marvelous/subtable_rows.h"
#include "items/marvelous/subtables.h"

namespace hoard::marvelous {
namespace {

constexpr CountForm kCaneCharges{.lowest = 1, .highest = 20, .unit = kCharges};

// Two faces make "Cane of Armament" twice as likely, yet it counts once among the 12 names: 5
// canes, 4 fans and 3 handkerchiefs.
constexpr std::array<Face, 6> kCanes{{
    {.name = "Cane of Age", .count = &kCaneCharges},
    {"Cane of Armament"},
    {"Cane of Armament"},
    {.name = "Cane of Blindness", .count = &kCaneCharges},
    {.name = "Cane of Detection", .count = &kCaneCharges},
    {"Cane of Walking"},
}};

constexpr std::array<Face, 4> kFans{{
    {"Fan of Winds"},
    {"Fan of Forgetfulness"},
    {"Fan of Flirting"},
    {"Fanfare"},
}};

constexpr std::array<Row, 5> kRows{{
    {43, kCanes},
    {76, kFans},
    {84, {"Handkerchief of Disappearing"}},
    {92, {"Handkerchief of Sneezing"}},
    {100, {"Handkerchief of Surrender"}},
}};
static_assert(CoversDie(kRows, 100));

constexpr auto kNames = DistinctNames<12>(kRows);

}  // namespace

constinit const Subtable kCanesFansAndHandkerchiefs{"canes, fans and handkerchiefs", kNames,
                                                    &RollOnRows<kRows>};

}  // namespace hoard::marvelous
