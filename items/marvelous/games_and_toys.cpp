/*
 * Names a game or toy from an item roll of 1 to 100. Cubes, decks and rattles draw a second die
 * for the face, the kites and marbles are named by the row alone, and three of the cubes draw a
 * number of charges last.
 */
#include <array>

#include "items/marvelous/subtable_rows.h"
#include "items/marvelous/subtables.h"

namespace hoard::marvelous {
namespace {

// One draw from 2 to 20, written behind the name: a 7 gives "Cube of Sweetness, 7 charges".
constexpr CountForm kCubeCharges{.lowest = 2, .highest = 20, .unit = kCharges};

constexpr std::array<Face, 8> kCubes{{
    {"Bullion Cube"},
    {"Cube of Abilities"},
    {"Cube of Disabilities"},
    {"Cube of Luck"},
    {.name = "Cube of Sweetness", .count = &kCubeCharges},
    {.name = "Cubic Foot", .count = &kCubeCharges},
    {.name = "Cubic Yard", .count = &kCubeCharges},
    {"Ice Cube"},
}};

// Deck of Tricks holds faces 5 and 6 of the d8, a chance of 2 in 8.
constexpr std::array<Face, 8> kDecks{{
    {"Deck of Illusions"},
    {"Deck of Cheating"},
    {"Deck of Shuffling"},
    {"Deck of Summoning"},
    {"Deck of Tricks"},
    {"Deck of Tricks"},
    {"Deck of Fortune Telling"},
    {"Deck of Wondrous Power"},
}};

constexpr std::array<Face, 4> kRattles{{
    {"Death Rattle"},
    {"Rattle of Waking"},
    {"Rattle of Waking"},
    {"Rattle of Soothing"},
}};

constexpr std::array<Row, 9> kRows{{
    {34, kCubes},
    {64, kDecks},
    {68, {"Kite of Lifting"}},
    {72, {"Kite of Reconaissance"}},
    {76, {"Kite of Storms"}},
    {80, {"Cat's Eye Marble"}},
    {84, {"Marble of Tripping"}},
    {88, {"Marble of Seeking"}},
    {100, kRattles},
}};
static_assert(CoversDie(kRows, 100));

// Deck of Tricks and Rattle of Waking are each listed twice, so 26 faces give 24 names.
constexpr auto kNames = DistinctNames<24>(kRows);

}  // namespace

constinit const Subtable kGamesAndToys{"games and toys", kNames, &RollOnRows<kRows>};

}  // namespace hoard::marvelous
