/*
 * Turns an item roll of 1 to 100 into the name of a piece of furniture. The roll picks a row of
 * kRows; a row with a single face gives its name at once, while a row with an array first draws a
 * die with as many sides as the array has faces. A face with a piece table then draws again and
 * adds the drawn text to its name.
 */
#include <array>

#include "items/marvelous/subtable_rows.h"
#include "items/marvelous/subtables.h"

namespace hoard::marvelous {
namespace {

constexpr std::array<Face, 6> kArmchairs{{
    {"Armchair of Comfort"},
    {"Armchair of Levitation"},
    {"Armchair of Holding"},
    {"Armchair of Storytelling"},
    {"Armchair of Rocking"},
    {"Armchair of Swallowing"},
}};

// A door of teleportation is never ungraded: the lesser kind is three times as common.
constexpr std::array<TextRow, 2> kGradeRows{{{3, "Lesser "}, {4, "Greater "}}};
static_assert(CoversDie(kGradeRows, 4));
// The text goes in front, so each one ends in its own space: a 2 on the d4 gives "Lesser Door of
// Teleportation".
constexpr PieceTable kGrades{kGradeRows, Place::kFront};

constexpr std::array<Face, 8> kDoors{{
    {"Door of Locking"},
    {"Door of Knocking"},
    {"Door of Warding"},
    {.name = "Door of Teleportation", .pieces = &kGrades},
    {"Door of Nowhere"},
    {"Door of Passage"},
    {"Door of Echoes"},
    {"Door of Slamming"},
}};

constexpr std::array<Face, 7> kMirrors{{
    {"Mirror of Life Trapping"},
    {"Mirror of Opposition"},
    {"Mirror of Mental Prowess"},
    {"Mirror of Answers"},
    {"Mirror of Vanity"},
    {"Mirror of Seeing"},
    {"Mirror of Memories"},
}};

// The stairs of ascending and descending go their one way; every other stair says which way
// it leads.
constexpr std::array<TextRow, 2> kDirectionRows{{{1, " (Ascending)"}, {2, " (Descending)"}}};
static_assert(CoversDie(kDirectionRows, 2));
// These texts go behind the name and so begin with a space: a 1 gives "Cold Stair (Ascending)".
constexpr PieceTable kDirections{kDirectionRows, Place::kBehind};

constexpr std::array<Face, 6> kStairs{{
    {.name = "Cold Stair", .pieces = &kDirections},
    {"Stair of Ascending"},
    {.name = "Stair of Breaking", .pieces = &kDirections},
    {"Stair of Descending"},
    {.name = "Endless Stair", .pieces = &kDirections},
    {.name = "Hidden Stair", .pieces = &kDirections},
}};

// Table of Games fills faces 4 and 5 of the d6, so it is twice as likely as each other table.
// Dropping one of the two entries would also shrink the die to a d5.
constexpr std::array<Face, 6> kTables{{
    {"Table of Feasting"},
    {"Table of Mapping"},
    {"Table of the Elements"},
    {"Table of Games"},
    {"Table of Games"},
    {"Table of Rapping"},
}};

constexpr std::array<Face, 4> kThrones{{
    {"Throne of Command"},
    {"Throne of Kings"},
    {"Throne of Majesty"},
    {"Throne of Thorns"},
}};

constexpr std::array<Face, 6> kWindows{{
    {"Window of Far Seeing"},
    {"Window of Sunlight"},
    {"Window of Weather"},
    {"Window of Escape"},
    {"Window of Yesterday"},
    {"Window of Warning"},
}};

// A row begins one past the high before it: doors hold 34 to 47, so a 40 leads to a d8, and a 5
// there reads "Door of Nowhere".
constexpr std::array<Row, 21> kRows{{
    {9, kArmchairs},
    {11, {"Bench of Judgment"}},
    {13, {"Bench of Resting"}},
    {15, {"Bench of Waiting"}},
    {17, {"Cabinet of Curiosities"}},
    {19, {"Cabinet of Secrets"}},
    {21, {"Chest of Drawers"}},
    {23, Face{.name = "Chest of Sieges", .pieces = &kCurseOnOneInTwenty}},
    {25, {"Cot of Healing"}},
    {27, {"Cot of Dreams"}},
    {29, {"Cot of Folding"}},
    {31, {"Desk of Restudying"}},
    {33, {"Desk of Studying"}},
    {47, kDoors},
    {49, {"Hammock of Sleeping"}},
    {51, {"Hammock of Swaying"}},
    {65, kMirrors},
    {75, kStairs},
    {84, kTables},
    {90, kThrones},
    {100, kWindows},
}};
static_assert(CoversDie(kRows, 100));

// The rows hold 57 faces but 56 names, since Table of Games counts once. Texts from piece tables
// are not part of the count.
constexpr auto kNames = DistinctNames<56>(kRows);

}  // namespace

constinit const Subtable kFurniture{"furniture", kNames, &RollOnRows<kRows>};

}  // namespace hoard::marvelous
