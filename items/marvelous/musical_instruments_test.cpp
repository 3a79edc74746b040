/*
 * Runs the four instrument subtables through the shared CategoryTest suite, one instantiation for
 * each category. Every row is tried at its first and last item roll, so a high that moves by one
 * changes the text or the die asked for, and a case fails. D gives a die's sides and its result;
 * Between gives the lowest and highest count and the result. The expected texts are written out
 * instead of being taken from the row tables, so a change to those tables has to be repeated here.
 * Instantiation names must differ from one another within CategoryTest.
 */
#include <gtest/gtest.h>

#include "dice/scripted_dice.h"
#include "items/marvelous/subtable_case.h"
#include "items/marvelous/subtables.h"

namespace hoard::marvelous {
namespace {

using testing::Between;
using testing::D;

// The bugles have rows of their own and roll nothing more, hence the empty lists. From 34 on a d6
// chooses the horn: D(6, 3) takes the third face, Horn of Plenty, and D(6, 6) the last. If the
// Bugle of Retreat's row ran to 34, the case for 34 would give a bugle and fail.
INSTANTIATE_TEST_SUITE_P(Horns, CategoryTest,
                         ::testing::Values(SubtableCase{&kHorns, 1, {}, "Bugle of Alarm"},
                                           SubtableCase{&kHorns, 11, {}, "Bugle of Alarm"},
                                           SubtableCase{&kHorns, 12, {}, "Bugle of Charging"},
                                           SubtableCase{&kHorns, 22, {}, "Bugle of Charging"},
                                           SubtableCase{&kHorns, 23, {}, "Bugle of Retreat"},
                                           SubtableCase{&kHorns, 33, {}, "Bugle of Retreat"},
                                           SubtableCase{&kHorns, 34, {D(6, 3)}, "Horn of Plenty"},
                                           SubtableCase{
                                               &kHorns, 100, {D(6, 6)}, "Horn of Warning"}));

// The rolls 52 to 61 between the cymbals and the drums give any of the 23 names by a d23.
INSTANTIATE_TEST_SUITE_P(
    Percussion, CategoryTest,
    ::testing::Values(SubtableCase{&kPercussion, 1, {D(8, 1)}, "Bell of Alarm"},
                      SubtableCase{&kPercussion, 35, {D(8, 8)}, "Bell of Tolling"},
                      SubtableCase{&kPercussion, 36, {}, "Chime of Time"},
                      SubtableCase{&kPercussion, 39, {}, "Chime of Time"},
                      SubtableCase{&kPercussion, 40, {}, "Chime of Visitors"},
                      SubtableCase{&kPercussion, 43, {}, "Chime of Visitors"},
                      SubtableCase{&kPercussion, 44, {}, "Cymbal of Crashing"},
                      SubtableCase{&kPercussion, 47, {}, "Cymbal of Crashing"},
                      SubtableCase{&kPercussion, 48, {}, "Cymbal of Symbols"},
                      SubtableCase{&kPercussion, 51, {}, "Cymbal of Symbols"},
                      SubtableCase{&kPercussion, 52, {D(23, 1)}, "Bell of Alarm"},
                      SubtableCase{&kPercussion, 56, {D(23, 14)}, "Drums of Deafening"},
                      SubtableCase{&kPercussion, 61, {D(23, 23)}, "Gong of Waking"},
                      SubtableCase{&kPercussion, 62, {D(3, 1)}, "Drums of Panic"},
                      SubtableCase{&kPercussion, 65, {D(3, 1)}, "Drums of Panic"},
                      SubtableCase{&kPercussion, 66, {D(8, 1)}, "Gong of Awe"},
                      SubtableCase{&kPercussion, 100, {D(8, 8)}, "Gong of Waking"}));

// Harps and lutes are tried with the lowest side at the row's first item roll and the highest side
// at its last, which pins the row's bounds, the size of its die and both ends of its face list in
// two cases. For the lutes these are 58 with D(3, 1) and 86 with D(3, 3). A face added to kLutes
// would make the die a d4 and break both. The zithers split 87 to 100 evenly, seven rolls each,
// and need no die.
INSTANTIATE_TEST_SUITE_P(
    StringedInstruments, CategoryTest,
    ::testing::Values(SubtableCase{&kStringedInstruments, 1, {D(8, 1)}, "Harp of Charming"},
                      SubtableCase{&kStringedInstruments, 57, {D(8, 8)}, "Harp of Winds"},
                      SubtableCase{&kStringedInstruments, 58, {D(3, 1)}, "Lute of Courage"},
                      SubtableCase{&kStringedInstruments, 86, {D(3, 3)}, "Lute of Sorrow"},
                      SubtableCase{&kStringedInstruments, 87, {}, "Zither of Zephyrs"},
                      SubtableCase{&kStringedInstruments, 93, {}, "Zither of Zephyrs"},
                      SubtableCase{&kStringedInstruments, 94, {}, "Zither of Zest"},
                      SubtableCase{&kStringedInstruments, 100, {}, "Zither of Zest"}));

// The training whistle is the one face of the whistles that counts its holes.
INSTANTIATE_TEST_SUITE_P(
    WindInstruments, CategoryTest,
    ::testing::Values(
        SubtableCase{&kWindInstruments, 1, {}, "Bagpipes"},
        SubtableCase{&kWindInstruments, 6, {}, "Bagpipes"},
        SubtableCase{&kWindInstruments, 7, {D(6, 1)}, "Flute of Birdsong"},
        SubtableCase{&kWindInstruments, 41, {D(6, 6)}, "Flute of the Wind"},
        SubtableCase{&kWindInstruments, 42, {D(6, 3)}, "Pipes of Pan"},
        SubtableCase{&kWindInstruments, 76, {D(6, 6)}, "Pipes of Terror"},
        SubtableCase{
            &kWindInstruments, 77, {D(4, 1), Between(1, 5, 1)}, "Training Whistle, 1 holes"},
        SubtableCase{
            &kWindInstruments, 100, {D(4, 1), Between(1, 5, 5)}, "Training Whistle, 5 holes"},
        SubtableCase{&kWindInstruments, 90, {D(4, 2)}, "Silent Whistle"},
        SubtableCase{&kWindInstruments, 100, {D(4, 4)}, "Wolf Whistle"}));

}  // namespace
}  // namespace hoard::marvelous
