/*
 * Checks the household goods table by feeding it fixed rolls and comparing the finished text. Each
 * case gives the table, the item roll, the further dice in the order they are drawn, and the
 * expected name.
 */
#include <gtest/gtest.h>

#include "dice/scripted_dice.h"
#include "items/marvelous/subtable_case.h"
#include "items/marvelous/subtables.h"

namespace hoard::marvelous {
namespace {

using testing::D;

constexpr const Subtable* kTable = &kHouseholdGoods;

// An empty dice list means that the row alone settles the name. Most cases sit on the edge of a
// row, where a shifted high would show: 17 is the last Broom of Tripping and 18 the first Key of
// Opening. On the spinning wheel's row a d20 of 1 curses, while 2 and 20 leave the name plain.
INSTANTIATE_TEST_SUITE_P(
    HouseholdGoods, CategoryTest,
    ::testing::Values(SubtableCase{kTable, 1, {}, "Broom of Animated Sweeping"},
                      SubtableCase{kTable, 6, {}, "Broom of Flying"},
                      SubtableCase{kTable, 11, {}, "Broom of Flying"},
                      SubtableCase{kTable, 17, {}, "Broom of Tripping"},
                      SubtableCase{kTable, 18, {}, "Key of Opening"},
                      SubtableCase{kTable, 29, {}, "Skeleton Key"},
                      SubtableCase{kTable, 30, {}, "Book Plate"},
                      SubtableCase{kTable, 35, {}, "Book Plate"},
                      SubtableCase{kTable, 36, {}, "Hot Plate"},
                      SubtableCase{kTable, 46, {}, "Plate of Plenty"},
                      SubtableCase{kTable, 47, {}, "Rope of Climbing"},
                      SubtableCase{kTable, 52, {}, "Rope of Climbing"},
                      SubtableCase{kTable, 53, {}, "Soap of Cleansing"},
                      SubtableCase{kTable, 62, {}, "Slippery Soap"},
                      SubtableCase{kTable, 63, {D(20, 1)}, "Cursed Spinning Wheel"},
                      SubtableCase{kTable, 67, {D(20, 2)}, "Spinning Wheel"},
                      SubtableCase{kTable, 65, {D(20, 20)}, "Spinning Wheel"},
                      SubtableCase{kTable, 68, {D(6, 1)}, "Ceiling Wax"},
                      SubtableCase{kTable, 100, {D(6, 6)}, "Wax of Warding"}));

}  // namespace
}  // namespace hoard::marvelous
