/*
 * Names a piece of jewelry or a charm from an item roll of 1 to 100. The row comes first, then a
 * die for the face if the row has several, and last the count if the face carries one. Counts are
 * written in front of beads but behind the gem, leaf and scarab that have them, where the unit
 * follows the number.
 */
#include <array>
#include <string_view>

#include "dice/range_table.h"
#include "items/marvelous/subtable_rows.h"
#include "items/marvelous/subtables.h"

namespace hoard::marvelous {
namespace {

// Beads come by the handful: two to five of them, the number in front.
constexpr CountForm kBeadCount{.lowest = 2, .highest = 5, .place = Place::kFront};
// The unit brings its own leading space and does not change with the number, so a count of 1 reads
// "Gem of Ideas, 1 uses".
constexpr CountForm kIdeaUses{.lowest = 1, .highest = 4, .unit = " uses"};
// A leaf of falling always holds at least one charge and at most the 24 that the fullest
// leaf of the catalogue carries; a leaf with no charge or fewer would be no magic item at all.
constexpr CountForm kFallingCharges{.lowest = 1, .highest = 24, .unit = kCharges};
// A single draw from 2 to 12, not the sum of two d6, so 2 and 12 come up as often as 7.
constexpr CountForm kScarabCharges{.lowest = 2, .highest = 12, .unit = kCharges};

// All six faces share one count form. On an item roll of 5, a d6 of 4 and then a count of 4 give
// "4 Prayer Beads".
constexpr std::array<Face, 6> kBeads{{
    {.name = "Beads of Force", .count = &kBeadCount},
    {.name = "Beads of Summoning", .count = &kBeadCount},
    {.name = "Glass Beads", .count = &kBeadCount},
    {.name = "Prayer Beads", .count = &kBeadCount},
    {.name = "Sleep Beads", .count = &kBeadCount},
    {.name = "Worry Beads", .count = &kBeadCount},
}};

constexpr std::array<Face, 4> kEarrings{{
    {.name = "Earring of Hearing"},
    {.name = "Earring of Languages"},
    {.name = "Earring of Protection +1"},
    {.name = "Earring of Whispers"},
}};

constexpr std::array<Face, 3> kGems{{
    {.name = "Gem of Brightness"},
    {.name = "Gem of Ideas", .count = &kIdeaUses},
    {.name = "Gem of Seeing"},
}};

constexpr std::array<Face, 6> kHearts{{
    {.name = "Heart of Courage"},
    {.name = "Heart of Gold"},
    {.name = "Heart of Healing"},
    {.name = "Heart of Longing"},
    {.name = "Heart of Stone"},
    {.name = "Heart of the Lion"},
}};

// Only face 4 draws a count; the other leaves end with the d6.
constexpr std::array<Face, 6> kLeaves{{
    {.name = "Leaf of Growth"},
    {.name = "Leaf of Healing"},
    {.name = "Leaf of Hiding"},
    {.name = "Leaf of Falling", .count = &kFallingCharges},
    {.name = "Leaf of Shade"},
    {.name = "Leaf of the Four Winds"},
}};

constexpr std::array<Face, 6> kMedallions{{
    {.name = "Medallion of Courage"},
    {.name = "Medallion of Disguise"},
    {.name = "Medallion of ESP (30' range)"},
    {.name = "Medallion of ESP (90' Range)"},
    {.name = "Medallion of Protection"},
    {.name = "Medallion of Warning"},
}};

constexpr std::array<Face, 6> kNecklaces{{
    {.name = "Necklace of Adaptation"},
    {.name = "Necklace of Fireballs"},
    {.name = "Necklace of Missiles"},
    {.name = "Necklace of Shimmering"},
    {.name = "Necklace of Strangulation"},
    {.name = "Necklace of Tongues"},
}};

// The four lesser talismans and the greater one each have one face of the d5. The row covers just
// 99 and 100, so each talisman turns up in 2 of 500 items.
constexpr std::array<Face, 5> kTalismans{{
    {.name = "Lesser Talisman of Air Travel"},
    {.name = "Lesser Talisman of Earth Travel"},
    {.name = "Lesser Talisman of Fire Travel"},
    {.name = "Lesser Talisman of Water Travel"},
    {.name = "Greater Talisman of Elemental Travel"},
}};

// The row is as wide as the gap to the high before it: beads run from 5 to 15, eleven rolls, while
// most single items get two.
constexpr std::array<Row, 22> kRows{{
    {2, {.name = "Amulet of Protection vs. Crystal Balls & ESP"}},
    {4, {.name = "Amulet of Timekeeping"}},
    {15, kBeads},
    {17, {.name = "Brooch of Charming"}},
    {19, {.name = "Brooch of Shielding"}},
    {21, {.name = "Cameo of Likeness"}},
    {23, {.name = "Cameo of Memories"}},
    {25, {.name = "Crown of Command"}},
    {27, {.name = "Crown of Might"}},
    {35, kEarrings},
    {37, {.name = "Four-Leaf Clover"}},
    {44, kGems},
    {55, kHearts},
    {66, kLeaves},
    {77, kMedallions},
    {88, kNecklaces},
    {90, {.name = "Penny of Luck"}},
    {92, {.name = "Rabbit's Foot"}},
    {94, {.name = "Scarab of Protection", .count = &kScarabCharges}},
    {96, {.name = "Scepter of Light"}},
    {98, {.name = "Scepter of Power"}},
    {100, kTalismans},
}};
static_assert(CoversDie(kRows, 100));

// No name repeats here: 42 faces in the eight arrays and 14 single rows make 56.
constexpr auto kNames = DistinctNames<56>(kRows);

}  // namespace

constinit const Subtable kJewelryAndCharms{"jewelry and charms", kNames, &RollOnRows<kRows>};

}  // namespace hoard::marvelous
