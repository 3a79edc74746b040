/*
 * Defines the rolls and name lists of four instrument categories. Each row table maps an item roll
 * of 1 to 100 to a fixed name or to a list of faces, whose length is the die of the sub-roll. The
 * list of distinct names and the roll function are both derived from that one table at compile
 * time and joined in a Subtable. Percussion also uses its derived names as input to one of its own
 * rows.
 */
#include <array>
#include <string>
#include <string_view>

#include "dice/range_table.h"
#include "items/marvelous/subtable_rows.h"
#include "items/marvelous/subtables.h"

namespace hoard::marvelous {
namespace {

// Horns.

constexpr std::array<Face, 6> kHornFaces{{
    {.name = "Horn of Blasting"},
    {.name = "Horn of Fog"},
    {.name = "Horn of Plenty"},
    {.name = "Horn of Silence"},
    {.name = "Horn of the Hunt"},
    {.name = "Horn of Warning"},
}};

// A row starts one above the high of the row before it, so 12 to 22 give the Bugle of Charging and
// 34 to 100 roll a d6 for a horn. The highs must therefore rise.
constexpr std::array<Row, 4> kHornRows{{
    {11, {.name = "Bugle of Alarm"}},
    {22, {.name = "Bugle of Charging"}},
    {33, {.name = "Bugle of Retreat"}},
    {100, kHornFaces},
}};
static_assert(CoversDie(kHornRows, 100));

// 3 bugles and 6 horns make 9.
constexpr auto kHornNames = DistinctNames<9>(kHornRows);

// Percussion.

constexpr std::array<Face, 8> kBells{{
    {.name = "Bell of Alarm"},
    {.name = "Bell of Awakening"},
    {.name = "Bell of Calling"},
    {.name = "Bell of Deafness"},
    {.name = "Bell of Opening"},
    {.name = "Bell of Silence"},
    {.name = "Bell of Slumber"},
    {.name = "Bell of Tolling"},
}};

constexpr std::array<Face, 3> kDrums{{
    {.name = "Drums of Panic"},
    {.name = "Drums of Deafening"},
    {.name = "Drums of Marching"},
}};

constexpr std::array<Face, 8> kGongs{{
    {.name = "Gong of Awe"},
    {.name = "Gong of Banishing"},
    {.name = "Gong of Echoes"},
    {.name = "Gong of Feasting"},
    {.name = "Gong of Shattering"},
    {.name = "Gong of Stunning"},
    {.name = "Gong of Thunder"},
    {.name = "Gong of Waking"},
}};

// Declared ahead because the rows need its address, while its body needs kPercussionNames, which
// is built from those same rows.
std::string AnyPercussionName(Dice& dice, std::string_view);

// The catalogue leaves the rolls 52 to 61 between the cymbals and the drums without a row.
// They give any of the category's names, each equally likely, so that no instrument gains
// from them.
constexpr std::array<Row, 8> kPercussionRows{{
    {35, kBells},
    {39, {.name = "Chime of Time"}},
    {43, {.name = "Chime of Visitors"}},
    {47, {.name = "Cymbal of Crashing"}},
    {51, {.name = "Cymbal of Symbols"}},
    {61, {.name = "", .vary = AnyPercussionName}},
    {65, kDrums},
    {100, kGongs},
}};
static_assert(CoversDie(kPercussionRows, 100));

// 8 bells, 2 chimes, 2 cymbals, 3 drums and 8 gongs make 23; the empty name of the row up to 61 is
// left out. Row order sets the d23: 14 passes the first 12 names and lands on the second drum,
// Drums of Deafening.
constexpr auto kPercussionNames = DistinctNames<23>(kPercussionRows);

// The name parameter is there only to fit Variation; this row's name is empty.
std::string AnyPercussionName(Dice& dice, std::string_view) {
  return AnyName(dice, kPercussionNames);
}

// Stringed instruments.

constexpr std::array<Face, 8> kHarps{{
    {.name = "Harp of Charming"},
    {.name = "Harp of Discord"},
    {.name = "Harp of Healing"},
    {.name = "Harp of Lullabies"},
    {.name = "Harp of Stone Shaping"},
    {.name = "Harp of Storms"},
    {.name = "Harp of Tears"},
    {.name = "Harp of Winds"},
}};

constexpr std::array<Face, 3> kLutes{{
    {.name = "Lute of Courage"},
    {.name = "Lute of Laughter"},
    {.name = "Lute of Sorrow"},
}};

constexpr std::array<Row, 4> kStringedRows{{
    {57, kHarps},
    {86, kLutes},
    {93, {.name = "Zither of Zephyrs"}},
    {100, {.name = "Zither of Zest"}},
}};
static_assert(CoversDie(kStringedRows, 100));

// 8 harps, 3 lutes and 2 zithers make 13.
constexpr auto kStringedNames = DistinctNames<13>(kStringedRows);

// Wind instruments.

constexpr CountForm kWhistleHoles{.lowest = 1, .highest = 5, .unit = " holes"};

constexpr std::array<Face, 6> kFlutes{{
    {.name = "Flute of Birdsong"},
    {.name = "Flute of Charming"},
    {.name = "Flute of Dancing"},
    {.name = "Flute of Echoes"},
    {.name = "Flute of Slumber"},
    {.name = "Flute of the Wind"},
}};

constexpr std::array<Face, 6> kWindPipes{{
    {.name = "Pipes of Haunting"},
    {.name = "Pipes of Mustering"},
    {.name = "Pipes of Pan"},
    {.name = "Pipes of Revelry"},
    {.name = "Pipes of Sounding"},
    {.name = "Pipes of Terror"},
}};

// A 1 on the d4 leads to a second roll of 1 to 5, so a 3 there gives "Training Whistle, 3 holes".
// The other sides end at the name.
constexpr std::array<Face, 4> kWhistles{{
    {.name = "Training Whistle", .count = &kWhistleHoles},
    {.name = "Silent Whistle"},
    {.name = "Whistle of Summoning"},
    {.name = "Wolf Whistle"},
}};

constexpr std::array<Row, 4> kWindRows{{
    {6, {.name = "Bagpipes"}},
    {41, kFlutes},
    {76, kWindPipes},
    {100, kWhistles},
}};
static_assert(CoversDie(kWindRows, 100));

constexpr auto kWindNames = DistinctNames<17>(kWindRows);

}  // namespace

// The extern declaration in subtables.h gives this const object external linkage; without that
// include it would be local to this file. It views kHornNames, which lives as long as the program.
constinit const Subtable kHorns{"horns", kHornNames, &RollOnRows<kHornRows>};
constinit const Subtable kPercussion{"percussion", kPercussionNames, &RollOnRows<kPercussionRows>};
constinit const Subtable kStringedInstruments{"stringed instruments", kStringedNames,
                                              &RollOnRows<kStringedRows>};
constinit const Subtable kWindInstruments{"wind instruments", kWindNames, &RollOnRows<kWindRows>};

}  // namespace hoard::marvelous
