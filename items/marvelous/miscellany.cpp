/*
 * Names an item of miscellany from a roll of 1 to 89. The row gives either one item or an array
 * whose size sets the next die. The crystal ball and the elemental ball then draw a text to put
 * behind the name, and the Lens of Reflection draws its charges.
 */
#include <array>
#include <string_view>

#include "dice/range_table.h"
#include "items/marvelous/subtable_rows.h"
#include "items/marvelous/subtables.h"

namespace hoard::marvelous {
namespace {

// What a crystal ball does besides showing far places: half of them nothing more.
constexpr std::array<TextRow, 4> kCrystalSenseRows{{
    {4, ""},
    {5, " with Clairaudiance"},
    {6, " with ESP"},
    {8, " of Sending"},
}};
static_assert(CoversDie(kCrystalSenseRows, 8));
// A d8 picks the text: 1 to 4 add nothing, 5 and 6 one sense each, 7 and 8 " of Sending". A 6
// gives "Crystal Ball with ESP".
constexpr PieceTable kCrystalSenses{kCrystalSenseRows, Place::kBehind};

constexpr std::array<TextRow, 4> kElementRows{{
    {1, " (Air)"},
    {2, " (Earth)"},
    {3, " (Fire)"},
    {4, " (Water)"},
}};
static_assert(CoversDie(kElementRows, 4));
// Each element has one side of the d4, so a 3 gives "Elemental Ball (Fire)".
constexpr PieceTable kElements{kElementRows, Place::kBehind};

constexpr CountForm kReflectionCharges{.lowest = 2, .highest = 20, .unit = kCharges};

constexpr std::array<Face, 5> kBalls{{
    {.name = "Ball of Bouncing"},
    {.name = "Ball of Returning"},
    {.name = "Crystal Ball", .pieces = &kCrystalSenses},
    {.name = "Ball of Lightning"},
    {.name = "Elemental Ball", .pieces = &kElements},
}};

// Balloon of Floating holds faces 1 and 2 of the d10, a chance of 2 in 10 against 1 in 10 for each
// of the others.
constexpr std::array<Face, 10> kBalloons{{
    {.name = "Balloon of Floating"},
    {.name = "Balloon of Floating"},
    {.name = "Balloon of Bursting"},
    {.name = "Balloon of Lifting"},
    {.name = "Balloon of Messages"},
    {.name = "Balloon of Scouting"},
    {.name = "Balloon of Smoke"},
    {.name = "Balloon of Thunder"},
    {.name = "Hot Air Balloon"},
    {.name = "Water Balloon"},
}};

constexpr std::array<Face, 6> kBones{{
    {.name = "Bone of Divination"},
    {.name = "Funny Bone"},
    {.name = "Funny Bone"},
    {.name = "Bone of Mending"},
    {.name = "Dog Bone of Friendship"},
    {.name = "Wishbone"},
}};

constexpr std::array<Face, 8> kDusts{{
    {.name = "Dust of Appearance"},
    {.name = "Dust of Disappearance"},
    {.name = "Dust of Dryness"},
    {.name = "Dust of Forgetting"},
    {.name = "Dust of Illusion"},
    {.name = "Dust of Sleep"},
    {.name = "Dust of Sneezing"},
    {.name = "Dust of Tracelessness"},
}};

// Only face 5 carries a count, from 2 to 20 charges. Lens of Magnification fills faces 2 and 3.
constexpr std::array<Face, 6> kLenses{{
    {.name = "Lens of Detection"},
    {.name = "Lens of Magnification"},
    {.name = "Lens of Magnification"},
    {.name = "Lens of Burning"},
    {.name = "Lens of Reflection", .count = &kReflectionCharges},
    {.name = "Lens of True Seeing"},
}};

constexpr std::array<Face, 6> kNets{{
    {.name = "Net of Entrapment"},
    {.name = "Net of Fishing"},
    {.name = "Net of Hiding"},
    {.name = "Net of Shocking"},
    {.name = "Net of Stars"},
    {.name = "Net of Swimming"},
}};

constexpr std::array<Face, 6> kOintments{{
    {.name = "Ointment of Healing"},
    {.name = "Ointment of Sliding"},
    {.name = "Ointment of Soothing"},
    {.name = "Ointment of Youth"},
    {.name = "Poison Ointment"},
    {.name = "Flying Ointment"},
}};

constexpr std::array<Face, 6> kPoles{{
    {.name = "Fishing Pole of Plenty"},
    {.name = "Pole of Measuring"},
    {.name = "Pole of Probing"},
    {.name = "Pole of Vaulting"},
    {.name = "Telescoping Pole"},
    {.name = "Totem Pole"},
}};

// Rows over the category's own roll of 1 to 89.
constexpr std::array<Row, 17> kRows{{
    {7, kBalls},
    {21, kBalloons},
    {28, kBones},
    {29, {.name = "Bowl of Commanding Water Elementals"}},
    {30, {.name = "Brazier of Commanding Fire Elementals"}},
    {31, {.name = "Censer of Controlling Air Elementals"}},
    {44, kDusts},
    {45, {.name = "Gavel of Justice"}},
    {46, {.name = "Gavel of Order"}},
    {47, {.name = "Gavel of Silence"}},
    {55, kLenses},
    {65, kNets},
    {75, kOintments},
    {85, kPoles},
    {86, {.name = "Stone of Controlling Earth Elementals"}},
    {88, {.name = "Sundail of Timekeeping"}},
    {89, {.name = "Xantippe of Annoyance"}},
}};
// The 89 has to agree with the item die that the category table gives for kMiscellany. If the rows
// grow or shrink, both numbers must change together, or rolls would fall past the last row or
// never reach it.
static_assert(CoversDie(kRows, 89));

// Balloon of Floating, Funny Bone and Lens of Magnification are each listed twice, so 62 faces
// give 59 names.
constexpr auto kNames = DistinctNames<59>(kRows);

}  // namespace

// With constinit the compiler rejects an initializer that would have to run at start-up, so other
// translation units can use the table without depending on initialization order. RollOnRows takes
// kRows as a template argument, which leaves a plain function of the dice and the item roll to
// point to.
constinit const Subtable kMiscellany{"miscellany", kNames, &RollOnRows<kRows>};

}  // namespace hoard::marvelous
