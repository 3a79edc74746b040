/*
 * Defines the tools category as constant data: rows over the item roll, some with a fixed name and
 * some leading to a group of faces that a second die chooses from. The names list is derived from
 * the same rows at compile time, and the exported subtable ties title, names and roll function
 * together.
 */
#include <array>
#include <string_view>

#include "dice/range_table.h"
#include "items/marvelous/subtable_rows.h"
#include "items/marvelous/subtables.h"

namespace hoard::marvelous {
namespace {

constexpr std::array<Face, 3> kAwls{{
    {.name = "Awl of Boring"},
    {.name = "Awl of Mending"},
    {.name = "Awl of Piercing"},
}};

// The faces are equally likely and their number is the die, here a d6. Listing the Iron of Binding
// twice gives it 2 chances in 6.
constexpr std::array<Face, 6> kIrons{{
    {.name = "Branding Iron of Ownership"},
    {.name = "Curling Iron of Beauty"},
    {.name = "Iron of Mending"},
    {.name = "Iron of Pressing"},
    {.name = "Iron of Binding"},
    {.name = "Iron of Binding"},
}};

constexpr std::array<Face, 6> kNails{{
    {.name = "Coffin Nail"},
    {.name = "Finger Nail"},
    {.name = "Nail of Fastening"},
    {.name = "Nail of Marking"},
    {.name = "Nail of Piercing"},
    {.name = "Toe Nail"},
}};

constexpr std::array<Face, 6> kRakes{{
    {.name = "Rake of Gathering"},
    {.name = "Rake of Gathering"},
    {.name = "Rake of Clearing"},
    {.name = "Rake of Sifting"},
    {.name = "Rake of Tilling"},
    {.name = "Rake of Weeding"},
}};

// The d4 picks the shovel first; a 2 then leads to a d20 for the curse, while the other three
// shovels make no further roll.
constexpr std::array<Face, 4> kShovels{{
    {.name = "Shovel of Burying"},
    {.name = "Shovel of Digging", .pieces = &kCurseOnOneInTwenty},
    {.name = "Shovel of Tunneling"},
    {.name = "Shovel of Treasure Finding"},
}};

// Rows over the category's own roll of 1 to 94.
constexpr std::array<Row, 18> kRows{{
    {7, kAwls},
    {10, {.name = "Balance of Appraisal"}},
    {13, {.name = "Balance of Justice"}},
    {16, {.name = "Balance of Truth"}},
    {19, {.name = "Bellows of Breathing"}},
    {22, {.name = "Bellows of Gusting"}},
    {25, {.name = "Bellows of Kindling"}},
    {28, {.name = "Hasp of Holding"}},
    {31, {.name = "Hasp of Locking"}},
    {34, {.name = "Hinge of Silence"}},
    {37, {.name = "Hinge of Squeaking"}},
    {49, kIrons},
    {64, kNails},
    {67, {.name = "Pitchfork of Penetration"}},
    {79, kRakes},
    {82, {.name = "Saw of Cutting"}},
    {85, {.name = "Saw of Snoring"}},
    {94, kShovels},
}};
// Each row names the last roll it covers and starts after the row before, so the irons take 38 to
// 49.
static_assert(CoversDie(kRows, 94));

// 13 fixed names and 23 different faces make 36; the second Iron of Binding and the second Rake of
// Gathering are not counted again.
constexpr auto kNames = DistinctNames<36>(kRows);

}  // namespace

constinit const Subtable kTools{"tools", kNames, &RollOnRows<kRows>};

}  // namespace hoard::marvelous
