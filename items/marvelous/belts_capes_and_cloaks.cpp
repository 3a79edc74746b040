/*
 * Holds the belts, capes and cloaks as compile-time tables. A d100 roll picks either a group,
 * whose item takes a further roll, or a single item.
 */
#include <array>

#include "items/marvelous/subtable_rows.h"
#include "items/marvelous/subtables.h"

namespace hoard::marvelous {
namespace {

// The unit starts with its own blank, to follow the number directly.
constexpr CountForm kPicks{.lowest = 1, .highest = 4, .unit = " picks"};

constexpr std::array<Face, 6> kBuckles{{
    {"Buckle of Binding"},
    {"Buckle of Faulty Lockpicks"},
    {.name = "Buckle of Lockpicks", .count = &kPicks},
    {"Buckle of Shielding"},
    {"Buckle of Vigor"},
    {"Buckle of Tightening"},
}};

constexpr std::array<Face, 6> kCapes{{
    {"Cape of Billowing"},
    {"Cape of Flying"},
    {"Cape of Vanishing"},
    {"Cape of Warmth"},
    {"Cape of Shadows"},
    {"Cape of Heroism"},
}};

// The two groups take 32 rolls each, and the seven single items share the other 36: six for the
// girdle and five for each of the rest.
constexpr std::array<Row, 9> kRows{{
    {32, kBuckles},
    {64, kCapes},
    {69, {"Displacer Cloak"}},
    {74, {"Elven Cloak"}},
    {80, {"Girdle of Giant Strength"}},
    {85, {"Vest of Pockets"}},
    {90, {"Vest of Arrow Catching"}},
    {95, {"Zoster of Zeal"}},
    {100, {"Zoster of Zoophobia"}},
}};
static_assert(CoversDie(kRows, 100));

// 6 buckles, 6 capes and 7 single items make 19 names.
constexpr auto kNames = DistinctNames<19>(kRows);

}  // namespace

constinit const Subtable kBeltsCapesAndCloaks{"belts, capes and cloaks", kNames,
                                              &RollOnRows<kRows>};

}  // namespace hoard::marvelous
