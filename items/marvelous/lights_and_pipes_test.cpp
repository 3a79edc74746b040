/*
 * Checks the lights and pipes table with scripted dice, from the plain candles to the lamp and
 * logs whose names depend on a varying number of draws. Those draws come after the d6 that picks
 * the face, so they stand behind it in each script.
 */
#include <gtest/gtest.h>

#include "dice/scripted_dice.h"
#include "items/marvelous/subtable_case.h"
#include "items/marvelous/subtables.h"

namespace hoard::marvelous {
namespace {

using testing::D;

constexpr const Subtable* kTable = &kLightsAndPipes;

// A first d10 of 1 ends the lamp's script, since no second d10 is drawn. For the logs, the pair 2,
// 2 is thrown away and 3, 2 stands, giving "(Ramming, Floating)"; another case throws away two
// pairs, 4, 4 and 1, 1, before 3, 5 stands. A log may also repeat the property in its own name, as
// "Log of Ramming (Ramming, Snoring)" shows.
INSTANTIATE_TEST_SUITE_P(
    LightsAndPipes, CategoryTest,
    ::testing::Values(
        SubtableCase{kTable, 1, {}, "Candle of Protection"},
        SubtableCase{kTable, 5, {}, "Candle of Protection"},
        SubtableCase{kTable, 6, {}, "Candle of Powerlessness"},
        SubtableCase{kTable, 10, {}, "Candle of Powerlessness"},
        SubtableCase{kTable, 11, {D(6, 2)}, "Hurricane Lamp"},
        SubtableCase{kTable, 40, {D(6, 1)}, "Lamp of Guidance"},
        // The lamp of summoning: the first d10 curses behind, only then the second in front.
        SubtableCase{kTable, 25, {D(6, 6), D(10, 1)}, "Lamp of Summoning (Cursed)"},
        SubtableCase{kTable, 25, {D(6, 6), D(10, 2), D(10, 1)}, "Cursed Lamp of Summoning"},
        SubtableCase{kTable, 25, {D(6, 6), D(10, 10), D(10, 10)}, "Lamp of Summoning"},
        SubtableCase{kTable, 25, {D(6, 6), D(10, 2), D(10, 2)}, "Lamp of Summoning"},
        // Logs: two d5 name the properties; a pair naming one twice is rolled again, both dice.
        SubtableCase{kTable, 41, {D(6, 1), D(5, 5), D(5, 1)}, "Combination Log (Snoring, Burning)"},
        SubtableCase{kTable, 70, {D(6, 2), D(5, 2), D(5, 4)}, "Log of Burning (Floating, Rolling)"},
        SubtableCase{kTable,
                     55,
                     {D(6, 3), D(5, 2), D(5, 2), D(5, 3), D(5, 2)},
                     "Log of Floating (Ramming, Floating)"},
        SubtableCase{kTable,
                     55,
                     {D(6, 4), D(5, 4), D(5, 4), D(5, 1), D(5, 1), D(5, 3), D(5, 5)},
                     "Log of Ramming (Ramming, Snoring)"},
        SubtableCase{kTable, 55, {D(6, 5), D(5, 1), D(5, 2)}, "Log of Rolling (Burning, Floating)"},
        SubtableCase{kTable, 55, {D(6, 6), D(5, 4), D(5, 3)}, "Log of Snoring (Rolling, Ramming)"},
        SubtableCase{kTable, 71, {D(6, 6)}, "Self-Lighting Pipe"},
        SubtableCase{kTable, 100, {D(6, 1)}, "Pipe of Bubbles"}));

}  // namespace
}  // namespace hoard::marvelous
