/*
 * Holds the books and writing items as compile-time tables. A d100 roll picks a row, a group row
 * takes a further roll for its face, and two of the librams take one more for a piece set behind
 * the name. kBooksAndWriting ties the rows to their roller and the list of names.
 */
#include <array>
#include <string_view>

#include "dice/range_table.h"
#include "items/marvelous/subtable_rows.h"
#include "items/marvelous/subtables.h"

namespace hoard::marvelous {
namespace {

// Each piece brings its leading blank, so it can follow the name directly: "Libram of Legends" and
// " (Neutral)".
constexpr std::array<TextRow, 3> kAlignmentRows{{
    {1, " (Lawful)"},
    {2, " (Neutral)"},
    {3, " (Chaotic)"},
}};
static_assert(CoversDie(kAlignmentRows, 3));
constexpr PieceTable kAlignments{kAlignmentRows, Place::kBehind};

constexpr std::array<TextRow, 6> kAbilityRows{{
    {1, " (Strength)"},
    {2, " (Intelligence)"},
    {3, " (Dexterity)"},
    {4, " (Wisdom)"},
    {5, " (Constitution)"},
    {6, " (Charisma)"},
}};
static_assert(CoversDie(kAbilityRows, 6));
constexpr PieceTable kAbilities{kAbilityRows, Place::kBehind};

constexpr std::array<Face, 3> kInkwells{{
    {.name = "Bottomless Inkwell"},
    {.name = "Inkwell of Colors"},
    {.name = "Inkwell of Invisible Ink"},
}};

// Identification fills faces 3 and 4 and so comes up on two rolls in six. Face 5 goes on to a d3
// for the alignment, face 6 to a d6 for the ability.
constexpr std::array<Face, 6> kLibrams{{
    {.name = "Libram of Lore"},
    {.name = "Libram of Spell Keeping"},
    {.name = "Libram of Identification"},
    {.name = "Libram of Identification"},
    {.name = "Libram of Legends", .pieces = &kAlignments},
    {.name = "Libram of Study", .pieces = &kAbilities},
}};

// Truth is listed twice to fill the d8, giving it faces 7 and 8.
constexpr std::array<Face, 8> kQuills{{
    {.name = "Quill of Calligraphy"},
    {.name = "Quill of Copying"},
    {.name = "Quill of Dictation"},
    {.name = "Quill of Drawing"},
    {.name = "Quill of Forgery"},
    {.name = "Quill of Poetry"},
    {.name = "Quill of Truth"},
    {.name = "Quill of Truth"},
}};

constexpr std::array<Row, 9> kRows{{
    {14, kInkwells},
    {37, kLibrams},
    {42, {.name = "Parchment of Mapping"}},
    {47, {.name = "Parchment of Secrets"}},
    {80, kQuills},
    {85, {.name = "Slate of Identification"}},
    {90, {.name = "Tome of Translation"}},
    {95, {.name = "Treatise of Tedium"}},
    {100, {.name = "Xylograph"}},
}};
static_assert(CoversDie(kRows, 100));

// Repeated names count once: 3 inkwells, 5 librams, 7 quills and 6 single items make 21.
constexpr auto kNames = DistinctNames<21>(kRows);

}  // namespace

constinit const Subtable kBooksAndWriting{"books and writing", kNames, &RollOnRows<kRows>};

}  // namespace hoard::marvelous
