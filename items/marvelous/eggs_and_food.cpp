/*
 * Names an egg or food for an item roll and, in the upper half of the rolls, adds a hatched
 * creature or a number of seeds or pieces.
 */
#include <array>

#include "items/marvelous/subtable_rows.h"
#include "items/marvelous/subtables.h"

namespace hoard::marvelous {
namespace {

// The creature an egg of wonder hatches.
constexpr std::array<TextRow, 12> kCreatureRows{{
    {1, " (rock baboon)"},
    {2, " (giant bat)"},
    {3, " (black bear)"},
    {4, " (grizzly bear)"},
    {5, " (boar)"},
    {6, " (mountain lion)"},
    {7, " (panther)"},
    {8, " (giant ferret)"},
    {9, " (draco lizard)"},
    {10, " (gecko lizard)"},
    {11, " (racer snake)"},
    {12, " (wolf)"},
}};
static_assert(CoversDie(kCreatureRows, 12));
// The rows' texts start with a blank because they go directly behind the name, as in "Egg of
// Wonder (wolf)" for a 12.
constexpr PieceTable kCreatures{kCreatureRows, Place::kBehind};

constexpr CountForm kSeeds{.lowest = 1, .highest = 10, .unit = " seeds"};
// Starting at 2, this count is drawn from the range 2 to 20, not rolled as a d20.
constexpr CountForm kPieces{.lowest = 2, .highest = 20, .unit = " pieces"};

constexpr std::array<Row, 6> kRows{{
    {17, {"Hard-Boiled Egg"}},
    {33, {"Rotten Egg"}},
    {50, {"Soft-Boiled Egg"}},
    {67, Face{.name = "Egg of Wonder", .pieces = &kCreatures}},
    {84, Face{.name = "Seeds of Growth", .count = &kSeeds}},
    {100, Face{.name = "Zwieback of Zymurgy", .count = &kPieces}},
}};
static_assert(CoversDie(kRows, 100));

constexpr auto kNames = DistinctNames<6>(kRows);

}  // namespace

constinit const Subtable kEggsAndFood{"eggs and food", kNames, &RollOnRows<kRows>};

}  // namespace hoard::marvelous
