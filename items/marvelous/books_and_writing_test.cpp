/*
 * Tests the books and writing table through cases that pair scripted rolls with the text they must
 * give. The cases cover the ends of the d100 rows, faces inside the groups and the pieces that two
 * librams add. They are data for CategoryTest, so a new case needs no new test code.
 */
#include <gtest/gtest.h>

#include "dice/scripted_dice.h"
#include "items/marvelous/subtable_case.h"
#include "items/marvelous/subtables.h"

namespace hoard::marvelous {
namespace {

using testing::D;

// Shortens the cases below, which all use the same table.
constexpr const Subtable* kTable = &kBooksAndWriting;

// A case holds the table, the d100 roll, the rolls that follow and the text. For example, 20 falls
// in the libram row of 15 to 37, a 5 on the d6 picks Legends, and a 2 on the d3 adds " (Neutral)".
// Empty braces stand for a single item, where a further draw would be an error. Both faces of
// Identification and of Truth are listed, so a change to either repeated face shows up.
INSTANTIATE_TEST_SUITE_P(
    BooksAndWriting, CategoryTest,
    ::testing::Values(
        SubtableCase{kTable, 1, {D(3, 1)}, "Bottomless Inkwell"},
        SubtableCase{kTable, 14, {D(3, 3)}, "Inkwell of Invisible Ink"},
        SubtableCase{kTable, 15, {D(6, 1)}, "Libram of Lore"},
        SubtableCase{kTable, 37, {D(6, 2)}, "Libram of Spell Keeping"},
        SubtableCase{kTable, 20, {D(6, 3)}, "Libram of Identification"},
        SubtableCase{kTable, 20, {D(6, 4)}, "Libram of Identification"},
        SubtableCase{kTable, 20, {D(6, 5), D(3, 1)}, "Libram of Legends (Lawful)"},
        SubtableCase{kTable, 20, {D(6, 5), D(3, 2)}, "Libram of Legends (Neutral)"},
        SubtableCase{kTable, 20, {D(6, 5), D(3, 3)}, "Libram of Legends (Chaotic)"},
        SubtableCase{kTable, 30, {D(6, 6), D(6, 1)}, "Libram of Study (Strength)"},
        SubtableCase{kTable, 30, {D(6, 6), D(6, 2)}, "Libram of Study (Intelligence)"},
        SubtableCase{kTable, 30, {D(6, 6), D(6, 3)}, "Libram of Study (Dexterity)"},
        SubtableCase{kTable, 30, {D(6, 6), D(6, 4)}, "Libram of Study (Wisdom)"},
        SubtableCase{kTable, 30, {D(6, 6), D(6, 5)}, "Libram of Study (Constitution)"},
        SubtableCase{kTable, 30, {D(6, 6), D(6, 6)}, "Libram of Study (Charisma)"},
        SubtableCase{kTable, 38, {}, "Parchment of Mapping"},
        SubtableCase{kTable, 42, {}, "Parchment of Mapping"},
        SubtableCase{kTable, 43, {}, "Parchment of Secrets"},
        SubtableCase{kTable, 47, {}, "Parchment of Secrets"},
        SubtableCase{kTable, 48, {D(8, 2)}, "Quill of Copying"},
        SubtableCase{kTable, 80, {D(8, 7)}, "Quill of Truth"},
        SubtableCase{kTable, 60, {D(8, 8)}, "Quill of Truth"},
        SubtableCase{kTable, 81, {}, "Slate of Identification"},
        SubtableCase{kTable, 85, {}, "Slate of Identification"},
        SubtableCase{kTable, 86, {}, "Tome of Translation"},
        SubtableCase{kTable, 90, {}, "Tome of Translation"},
        SubtableCase{kTable, 91, {}, "Treatise of Tedium"},
        SubtableCase{kTable, 95, {}, "Treatise of Tedium"},
        SubtableCase{kTable, 96, {}, "Xylograph"}, SubtableCase{kTable, 100, {}, "Xylograph"}));

}  // namespace
}  // namespace hoard::marvelous
