/*
 * Walks the tools table with scripted dice and compares the whole text. Each case gives the item
 * roll, the sub-rolls in the order they are drawn, and the expected text; D(6, 5) is a 5 on a d6.
 * Rows with a fixed name have an empty script because they draw nothing. Many item rolls sit at
 * the edge of a row, such as 7 for the last awl roll and 8 for the first balance roll, so a
 * shifted boundary changes the expected text. The irons and the rakes are tried with both faces
 * that share one name.
 */
#include <gtest/gtest.h>

#include "dice/scripted_dice.h"
#include "items/marvelous/subtable_case.h"
#include "items/marvelous/subtables.h"

namespace hoard::marvelous {
namespace {

using testing::D;

// The address of a namespace-scope object is a constant expression even though its contents are
// defined in another source file, so this shorthand can be constexpr and used in the parameter
// list below.
constexpr const Subtable* kTable = &kTools;

// Item rolls here are the category's own roll of 1 to 94.
INSTANTIATE_TEST_SUITE_P(
    Tools, CategoryTest,
    ::testing::Values(SubtableCase{kTable, 1, {D(3, 1)}, "Awl of Boring"},
                      SubtableCase{kTable, 7, {D(3, 3)}, "Awl of Piercing"},
                      SubtableCase{kTable, 8, {}, "Balance of Appraisal"},
                      SubtableCase{kTable, 13, {}, "Balance of Justice"},
                      SubtableCase{kTable, 14, {}, "Balance of Truth"},
                      SubtableCase{kTable, 17, {}, "Bellows of Breathing"},
                      SubtableCase{kTable, 22, {}, "Bellows of Gusting"},
                      SubtableCase{kTable, 25, {}, "Bellows of Kindling"},
                      SubtableCase{kTable, 26, {}, "Hasp of Holding"},
                      SubtableCase{kTable, 31, {}, "Hasp of Locking"},
                      SubtableCase{kTable, 32, {}, "Hinge of Silence"},
                      SubtableCase{kTable, 37, {}, "Hinge of Squeaking"},
                      SubtableCase{kTable, 38, {D(6, 1)}, "Branding Iron of Ownership"},
                      SubtableCase{kTable, 49, {D(6, 5)}, "Iron of Binding"},
                      SubtableCase{kTable, 40, {D(6, 6)}, "Iron of Binding"},
                      SubtableCase{kTable, 50, {D(6, 2)}, "Finger Nail"},
                      SubtableCase{kTable, 64, {D(6, 6)}, "Toe Nail"},
                      SubtableCase{kTable, 65, {}, "Pitchfork of Penetration"},
                      SubtableCase{kTable, 67, {}, "Pitchfork of Penetration"},
                      SubtableCase{kTable, 68, {D(6, 1)}, "Rake of Gathering"},
                      SubtableCase{kTable, 79, {D(6, 2)}, "Rake of Gathering"},
                      SubtableCase{kTable, 70, {D(6, 6)}, "Rake of Weeding"},
                      SubtableCase{kTable, 80, {}, "Saw of Cutting"},
                      SubtableCase{kTable, 82, {}, "Saw of Cutting"},
                      SubtableCase{kTable, 83, {}, "Saw of Snoring"},
                      SubtableCase{kTable, 85, {}, "Saw of Snoring"},
                      // Only the shovel of digging rolls its d20 for a curse.
                      SubtableCase{kTable, 86, {D(4, 2), D(20, 1)}, "Cursed Shovel of Digging"},
                      SubtableCase{kTable, 94, {D(4, 2), D(20, 2)}, "Shovel of Digging"},
                      SubtableCase{kTable, 90, {D(4, 2), D(20, 20)}, "Shovel of Digging"},
                      SubtableCase{kTable, 90, {D(4, 1)}, "Shovel of Burying"},
                      SubtableCase{kTable, 94, {D(4, 4)}, "Shovel of Treasure Finding"}));

}  // namespace
}  // namespace hoard::marvelous
