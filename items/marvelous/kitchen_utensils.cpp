/*
 * Names a kitchen utensil from an item roll of 1 to 100. The two forks are settled by the row, and
 * the ladles, pokers, snuffers and spoons by a further d4 or d6.
 */
#include <array>

#include "items/marvelous/subtable_rows.h"
#include "items/marvelous/subtables.h"

namespace hoard::marvelous {
namespace {

constexpr std::array<Face, 4> kLadles{{
    {"Ladle of Stirring"},
    {"Ladle of Tasting"},
    {"Ladle of Hearty Stew"},
    {"Ladle of Scalding"},
}};

constexpr std::array<Face, 4> kPokers{{
    {"Draw Poker"},
    {"Poker of Stoking"},
    {"Poker of Prodding"},
    {"Red-Hot Poker"},
}};

// Two of the six faces are Snuffer of Extinguishing, which gives it 2 in 6 of this row.
constexpr std::array<Face, 6> kSnuffers{{
    {"Snuffer of Darkness"},
    {"Snuffer of Smoke"},
    {"Snuffer of Wishes"},
    {"Snuffer of Spell Ending"},
    {"Snuffer of Extinguishing"},
    {"Snuffer of Extinguishing"},
}};

constexpr std::array<Face, 6> kSpoons{{
    {"Spoon of Feeding"},
    {"Spoon of Poison Detection"},
    {"Spoon of Nourishment"},
    {"Spoon of Nourishment"},
    {"Silver Spoon"},
    {"Spoon of Bending"},
}};

// A 60 falls in 51 to 75, the snuffers; a d6 of 3 then gives "Snuffer of Wishes".
constexpr std::array<Row, 6> kRows{{
    {5, {"Fork of Jabbing"}},
    {10, {"Fork of Travel"}},
    {30, kLadles},
    {50, kPokers},
    {75, kSnuffers},
    {100, kSpoons},
}};
static_assert(CoversDie(kRows, 100));

constexpr auto kNames = DistinctNames<20>(kRows);

}  // namespace

constinit const Subtable kKitchenUtensils{"kitchen utensils", kNames, &RollOnRows<kRows>};

}  // namespace hoard::marvelous
