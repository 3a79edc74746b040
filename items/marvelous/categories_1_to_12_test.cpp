/*
 * Pins the exact text that twelve categories, from games and toys to kitchen utensils, give for
 * chosen rolls. A case holds the subtable, the item roll, the dice scripted to follow it, in
 * rolling order, and the expected text. D(8, 5) is a d8 showing 5, and Between(2, 20, 13) is a
 * draw from 2 to 20 giving 13. Empty braces mean that the item roll alone settles the text. Many
 * item rolls sit on the first or last roll of a row, so that a moved edge changes an expected
 * text.
 */
#include <gtest/gtest.h>

#include "dice/scripted_dice.h"
#include "items/marvelous/subtable_case.h"
#include "items/marvelous/subtables.h"

namespace hoard::marvelous {
namespace {

using testing::Between;
using testing::D;

using Case = SubtableCase;

// Cubes take rolls 1 to 34, decks 35 to 64 and rattles 89 to 100; the kites and marbles in between
// need no second die.
const Subtable* const kGames = &kGamesAndToys;
// A cube's d8 also decides whether charges follow: 1, 4 and 8 end there, while 5, 6 and 7 draw a
// count from 2 to 20, so a 5 and then a 2 reads "Cube of Sweetness, 2 charges". The same 5 at roll
// 35 gives "Deck of Tricks" and no count.
INSTANTIATE_TEST_SUITE_P(
    GamesAndToys, CategoryTest,
    ::testing::Values(
        Case{kGames, 1, {D(8, 1)}, "Bullion Cube"}, Case{kGames, 34, {D(8, 8)}, "Ice Cube"},
        Case{kGames, 12, {D(8, 4)}, "Cube of Luck"},
        Case{kGames, 10, {D(8, 5), Between(2, 20, 2)}, "Cube of Sweetness, 2 charges"},
        Case{kGames, 20, {D(8, 6), Between(2, 20, 20)}, "Cubic Foot, 20 charges"},
        Case{kGames, 34, {D(8, 7), Between(2, 20, 13)}, "Cubic Yard, 13 charges"},
        Case{kGames, 35, {D(8, 5)}, "Deck of Tricks"},
        Case{kGames, 64, {D(8, 6)}, "Deck of Tricks"},
        Case{kGames, 50, {D(8, 8)}, "Deck of Wondrous Power"},
        Case{kGames, 65, {}, "Kite of Lifting"}, Case{kGames, 69, {}, "Kite of Reconaissance"},
        Case{kGames, 72, {}, "Kite of Reconaissance"}, Case{kGames, 76, {}, "Kite of Storms"},
        Case{kGames, 77, {}, "Cat's Eye Marble"}, Case{kGames, 80, {}, "Cat's Eye Marble"},
        Case{kGames, 81, {}, "Marble of Tripping"}, Case{kGames, 88, {}, "Marble of Seeking"},
        Case{kGames, 89, {D(4, 1)}, "Death Rattle"},
        Case{kGames, 100, {D(4, 2)}, "Rattle of Waking"},
        Case{kGames, 95, {D(4, 3)}, "Rattle of Waking"},
        Case{kGames, 95, {D(4, 4)}, "Rattle of Soothing"}));

const Subtable* const kRiding = &kRidingGear;
// The barding's material comes from one roll of 1 to 58 cut into seven unequal bands: leather 10,
// scale 7, chain 13, banded 9, plate 11, field 5 and joust 3, which add up to 58. Both ends of
// each band are covered, such as 17 for scale and 18 for chain. The ends are shared out between
// deceptive travel (rolls 1 to 6) and easy travel (7 to 13), so a change to the bands of one row
// alone may show in only some cases.
INSTANTIATE_TEST_SUITE_P(
    RidingGear, CategoryTest,
    ::testing::Values(
        Case{kRiding, 1, {D(58, 1)}, "Leather Barding of Deceptive Travel"},
        Case{kRiding, 6, {D(58, 10)}, "Leather Barding of Deceptive Travel"},
        Case{kRiding, 3, {D(58, 11)}, "Scale Barding of Deceptive Travel"},
        Case{kRiding, 3, {D(58, 17)}, "Scale Barding of Deceptive Travel"},
        Case{kRiding, 7, {D(58, 18)}, "Chain Barding of Easy Travel"},
        Case{kRiding, 13, {D(58, 30)}, "Chain Barding of Easy Travel"},
        Case{kRiding, 9, {D(58, 31)}, "Banded Barding of Easy Travel"},
        Case{kRiding, 9, {D(58, 39)}, "Banded Barding of Easy Travel"},
        Case{kRiding, 9, {D(58, 40)}, "Plate Barding of Easy Travel"},
        Case{kRiding, 9, {D(58, 50)}, "Plate Barding of Easy Travel"},
        Case{kRiding, 2, {D(58, 51)}, "Field Barding of Deceptive Travel"},
        Case{kRiding, 2, {D(58, 55)}, "Field Barding of Deceptive Travel"},
        Case{kRiding, 2, {D(58, 56)}, "Joust Barding of Deceptive Travel"},
        Case{kRiding, 12, {D(58, 58)}, "Joust Barding of Easy Travel"},
        Case{kRiding, 14, {D(6, 1)}, "Bridle of Control"},
        Case{kRiding, 53, {D(6, 6)}, "Bridle of Sky Riding"},
        Case{kRiding, 54, {}, "Horseshoes of Speed"}, Case{kRiding, 60, {}, "Horseshoes of Speed"},
        Case{kRiding, 61, {}, "Horseshoes of Flying"},
        Case{kRiding, 67, {}, "Horseshoes of Flying"},
        Case{kRiding, 68, {}, "Horseshoes of Endurance"},
        Case{kRiding, 74, {}, "Muzzle of Calming"}, Case{kRiding, 80, {}, "Muzzle of Training"},
        Case{kRiding, 86, {}, "Muzzle of Training"}, Case{kRiding, 87, {}, "Yoke of Strength"},
        Case{kRiding, 93, {}, "Yoke of Strength"}, Case{kRiding, 94, {}, "Yoke of Obedience"},
        Case{kRiding, 100, {}, "Yoke of Obedience"}));

const Subtable* const kNeck = &kNeckwearAndHeadgear;
// Rolls 18 and 19 are both followed by a 4 on the d4 but expect "Collar of Choking" and "Hat of
// Headlessness", so the pair pins the edge between the two rows. Masks use a d8 where collars,
// hats and helms use a d4, and nightcaps from 93 on use no die.
INSTANTIATE_TEST_SUITE_P(NeckwearAndHeadgear, CategoryTest,
                         ::testing::Values(Case{kNeck, 1, {D(4, 1)}, "Collar of Water Breathing"},
                                           Case{kNeck, 18, {D(4, 4)}, "Collar of Choking"},
                                           Case{kNeck, 19, {D(4, 4)}, "Hat of Headlessness"},
                                           Case{kNeck, 36, {D(4, 1)}, "Hat of Disguise"},
                                           Case{kNeck, 37, {D(4, 2)}, "Helm of Reading"},
                                           Case{kNeck, 55, {D(4, 4)}, "Helm of Teleportation"},
                                           Case{kNeck, 56, {D(8, 1)}, "Mask of Disguise"},
                                           Case{kNeck, 92, {D(8, 8)}, "Mask of Stone Gazing"},
                                           Case{kNeck, 93, {}, "Nightcap of Sleep"},
                                           Case{kNeck, 96, {}, "Nightcap of Sleep"},
                                           Case{kNeck, 97, {}, "Nightcap of Vision"},
                                           Case{kNeck, 100, {}, "Nightcap of Vision"}));

const Subtable* const kFeet = &kFootwear;
// Anklets draw 1 to 5 and boots 1 to 11, so the second roll is not tied to the usual dice shapes.
// Roll 80 with an 11 gives "Featherweight Boots", and from roll 81 on the item roll names the
// footwear by itself.
INSTANTIATE_TEST_SUITE_P(
    Footwear, CategoryTest,
    ::testing::Values(Case{kFeet, 1, {D(5, 1)}, "Anklet of Swimming"},
                      Case{kFeet, 26, {D(5, 5)}, "Anklet of Fleetness"},
                      Case{kFeet, 27, {D(11, 1)}, "Boots of Levitation"},
                      Case{kFeet, 50, {D(11, 6)}, "Boots of Speed"},
                      Case{kFeet, 60, {D(11, 9)}, "Boots of Travelling and Leaping"},
                      Case{kFeet, 70, {D(11, 10)}, "Elven Boots"},
                      Case{kFeet, 80, {D(11, 11)}, "Featherweight Boots"},
                      Case{kFeet, 81, {}, "Cleats of Sure Footing"},
                      Case{kFeet, 85, {}, "Cleats of Sure Footing"},
                      Case{kFeet, 86, {}, "Slippers of Spider Climbing"},
                      Case{kFeet, 91, {}, "Slippers of Slumber"},
                      Case{kFeet, 95, {}, "Slippers of Slumber"},
                      Case{kFeet, 96, {}, "Ruby Slippers"}, Case{kFeet, 100, {}, "Ruby Slippers"}));

const Subtable* const kArms = &kArmwearAndHandwear;
// Armbands (1 to 46) and gauntlets (55 to 100) both roll a d6, so a 6 means "Armband of Weakness"
// at roll 46 but "Gauntlets of Punching" at roll 100. The claws between them have one name, hence
// no dice on either edge.
INSTANTIATE_TEST_SUITE_P(ArmwearAndHandwear, CategoryTest,
                         ::testing::Values(Case{kArms, 1, {D(6, 1)}, "Armband of Archery"},
                                           Case{kArms, 46, {D(6, 6)}, "Armband of Weakness"},
                                           Case{kArms, 47, {}, "Claws of Raking"},
                                           Case{kArms, 54, {}, "Claws of Raking"},
                                           Case{kArms, 55, {D(6, 4)}, "Gauntlets of Ogre Power"},
                                           Case{kArms, 100, {D(6, 6)}, "Gauntlets of Punching"}));

const Subtable* const kBelts = &kBeltsCapesAndCloaks;
// A 3 on the buckle's d6 calls for a d4 that counts the picks, so 3 and then 4 gives "Buckle of
// Lockpicks, 4 picks". A 2 gives the faulty lockpicks, which carry no count and script no d4. The
// unit is fixed text, so a count of one is expected as "1 picks". Capes run from 33 to 64 on their
// own d6, and from 65 on no die follows.
INSTANTIATE_TEST_SUITE_P(
    BeltsCapesAndCloaks, CategoryTest,
    ::testing::Values(
        Case{kBelts, 1, {D(6, 3), D(4, 1)}, "Buckle of Lockpicks, 1 picks"},
        Case{kBelts, 32, {D(6, 3), D(4, 4)}, "Buckle of Lockpicks, 4 picks"},
        Case{kBelts, 10, {D(6, 2)}, "Buckle of Faulty Lockpicks"},
        Case{kBelts, 10, {D(6, 6)}, "Buckle of Tightening"},
        Case{kBelts, 33, {D(6, 1)}, "Cape of Billowing"},
        Case{kBelts, 64, {D(6, 6)}, "Cape of Heroism"}, Case{kBelts, 65, {}, "Displacer Cloak"},
        Case{kBelts, 69, {}, "Displacer Cloak"}, Case{kBelts, 70, {}, "Elven Cloak"},
        Case{kBelts, 74, {}, "Elven Cloak"}, Case{kBelts, 75, {}, "Girdle of Giant Strength"},
        Case{kBelts, 80, {}, "Girdle of Giant Strength"}, Case{kBelts, 81, {}, "Vest of Pockets"},
        Case{kBelts, 90, {}, "Vest of Arrow Catching"}, Case{kBelts, 91, {}, "Zoster of Zeal"},
        Case{kBelts, 95, {}, "Zoster of Zeal"}, Case{kBelts, 96, {}, "Zoster of Zoophobia"},
        Case{kBelts, 100, {}, "Zoster of Zoophobia"}));

const Subtable* const kCanes = &kCanesFansAndHandkerchiefs;
// The d6 that names the cane comes before the d20 for its charges: at roll 20, a 5 and then a 7
// gives "Cane of Detection, 7 charges". Faces 2, 3 and 6 have no count form, so their cases script
// one die. Roll 43 is the last for canes and 44 the first for fans, whose d4 shows 4 for
// "Fanfare". Roll 93 opens the last handkerchief row, because the one before it ends at 92.
INSTANTIATE_TEST_SUITE_P(
    CanesFansAndHandkerchiefs, CategoryTest,
    ::testing::Values(Case{kCanes, 1, {D(6, 1), D(20, 1)}, "Cane of Age, 1 charges"},
                      Case{kCanes, 43, {D(6, 4), D(20, 20)}, "Cane of Blindness, 20 charges"},
                      Case{kCanes, 20, {D(6, 5), D(20, 7)}, "Cane of Detection, 7 charges"},
                      Case{kCanes, 20, {D(6, 2)}, "Cane of Armament"},
                      Case{kCanes, 20, {D(6, 3)}, "Cane of Armament"},
                      Case{kCanes, 20, {D(6, 6)}, "Cane of Walking"},
                      Case{kCanes, 44, {D(4, 4)}, "Fanfare"},
                      Case{kCanes, 76, {D(4, 1)}, "Fan of Winds"},
                      Case{kCanes, 77, {}, "Handkerchief of Disappearing"},
                      Case{kCanes, 84, {}, "Handkerchief of Disappearing"},
                      Case{kCanes, 85, {}, "Handkerchief of Sneezing"},
                      Case{kCanes, 93, {}, "Handkerchief of Surrender"},
                      Case{kCanes, 100, {}, "Handkerchief of Surrender"}));

// Banners fill rolls 1 to 25 and strings 68 to 89, while the thread of embroidery, from 97, rolls
// just for its length.
const Subtable* const kCloth = &kClothAndThread;
// A first 5 puts the insulting name in brackets as a disguise, so 5 and then 3 gives "Banner of
// Privacy (Banner of Insults)"; a first 7 adds the curse, so 7 and then 8 gives "Flying Banner,
// Cursed". When the second d8 is itself a 5 or 7, no third roll follows and the banner is named
// "Banner of Insults". Pearls are drawn directly from 5 to 30, but the thread's d100 is multiplied
// by 10, so a 34 reads 340 inches.
INSTANTIATE_TEST_SUITE_P(
    ClothAndThread, CategoryTest,
    ::testing::Values(
        Case{kCloth, 1, {D(8, 1)}, "Banner of Bravery"},
        Case{kCloth, 25, {D(8, 2)}, "Banner of Bravery"},
        Case{kCloth, 5, {D(8, 3)}, "Banner of Privacy"},
        Case{kCloth, 5, {D(8, 4)}, "Banner of Rallying"},
        Case{kCloth, 5, {D(8, 6)}, "Banner of Warding"},
        Case{kCloth, 5, {D(8, 8)}, "Flying Banner"},
        Case{kCloth, 5, {D(8, 5), D(8, 3)}, "Banner of Privacy (Banner of Insults)"},
        Case{kCloth, 5, {D(8, 5), D(8, 1)}, "Banner of Bravery (Banner of Insults)"},
        Case{kCloth, 5, {D(8, 5), D(8, 5)}, "Banner of Insults (Banner of Insults)"},
        Case{kCloth, 5, {D(8, 5), D(8, 7)}, "Banner of Insults (Banner of Insults)"},
        Case{kCloth, 5, {D(8, 7), D(8, 8)}, "Flying Banner, Cursed"},
        Case{kCloth, 5, {D(8, 7), D(8, 2)}, "Banner of Bravery, Cursed"},
        Case{kCloth, 5, {D(8, 7), D(8, 5)}, "Banner of Insults, Cursed"},
        Case{kCloth, 5, {D(8, 7), D(8, 7)}, "Banner of Insults, Cursed"},
        Case{kCloth, 26, {}, "Blanket of Warmth"}, Case{kCloth, 28, {}, "Blanket of Warmth"},
        Case{kCloth, 29, {}, "Blanket of Smothering"}, Case{kCloth, 36, {}, "Blanket of Rest"},
        Case{kCloth, 37, {}, "Button of Bursting"}, Case{kCloth, 41, {}, "Button of Invisibility"},
        Case{kCloth, 48, {}, "Button of Shrinking"}, Case{kCloth, 49, {}, "Curtain of Silence"},
        Case{kCloth, 52, {}, "Curtain of Darkness"}, Case{kCloth, 59, {}, "Curtain of Illusion"},
        Case{kCloth, 60, {}, "Needle of Mending"}, Case{kCloth, 63, {}, "Needle of Mending"},
        Case{kCloth, 64, {}, "Needle of Pricking"}, Case{kCloth, 67, {}, "Needle of Pricking"},
        Case{kCloth, 68, {D(6, 1)}, "String of Binding"},
        Case{kCloth, 89, {D(6, 6)}, "Tangle of String"},
        Case{kCloth, 75, {D(6, 3), Between(5, 30, 5)}, "String of Pearls with 5 pearls"},
        Case{kCloth, 75, {D(6, 3), Between(5, 30, 30)}, "String of Pearls with 30 pearls"},
        Case{kCloth, 90, {}, "Thread of Guidance"}, Case{kCloth, 92, {}, "Thread of Guidance"},
        Case{kCloth, 93, {}, "Thread of Unraveling"}, Case{kCloth, 96, {}, "Thread of Unraveling"},
        Case{kCloth, 97, {D(100, 1)}, "Thread of Embroidery, 10 inches"},
        Case{kCloth, 98, {D(100, 34)}, "Thread of Embroidery, 340 inches"},
        Case{kCloth, 100, {D(100, 100)}, "Thread of Embroidery, 1000 inches"}));

// Rows without a further die are two or three rolls wide here, so testing the first and last roll
// leaves at most one roll of such a row unlisted.
const Subtable* const kBoxes = &kContainers;
// Cans have three names on six faces: preserving on 1 to 3, plenty on 4 and 5, worms on 6. Cases
// with 3 and 4, and with 5 and 6, pin both changes of name. Group edges pair with outer faces, as
// in roll 16 with a 1 for the first bottle and roll 23 with a 3 for the last.
INSTANTIATE_TEST_SUITE_P(
    Containers, CategoryTest,
    ::testing::Values(
        Case{kBoxes, 1, {}, "Bag of Devouring"}, Case{kBoxes, 2, {}, "Bag of Devouring"},
        Case{kBoxes, 3, {}, "Bag of Holding"}, Case{kBoxes, 5, {}, "Bag of Holding"},
        Case{kBoxes, 6, {D(4, 1)}, "Barrel of Brewing"},
        Case{kBoxes, 15, {D(4, 4)}, "Barrel of Fresh Water"},
        Case{kBoxes, 16, {D(3, 1)}, "Bottle of Smoke"},
        Case{kBoxes, 23, {D(3, 3)}, "Bottle of Air"}, Case{kBoxes, 24, {}, "Batting Cage"},
        Case{kBoxes, 25, {}, "Batting Cage"}, Case{kBoxes, 26, {}, "Cage of Shrinking"},
        Case{kBoxes, 28, {}, "Cage of Shrinking"}, Case{kBoxes, 29, {}, "Cage of Imprisonment"},
        Case{kBoxes, 30, {}, "Cage of Imprisonment"}, Case{kBoxes, 31, {}, "Caldron of Heating"},
        Case{kBoxes, 32, {}, "Caldron of Heating"},
        Case{kBoxes, 33, {D(6, 1)}, "Can of Preserving"},
        Case{kBoxes, 40, {D(6, 3)}, "Can of Preserving"},
        Case{kBoxes, 35, {D(6, 4)}, "Can of Plenty"}, Case{kBoxes, 35, {D(6, 5)}, "Can of Plenty"},
        Case{kBoxes, 35, {D(6, 6)}, "Can of Worms"},
        Case{kBoxes, 41, {D(4, 1)}, "Chalice of Healing"},
        Case{kBoxes, 50, {D(4, 4)}, "Chalice of Bitterness"},
        Case{kBoxes, 51, {}, "Efreeti Bottle"}, Case{kBoxes, 52, {}, "Efreeti Bottle"},
        Case{kBoxes, 53, {}, "Jug of Endless Water"}, Case{kBoxes, 55, {}, "Jug of Endless Water"},
        Case{kBoxes, 56, {}, "Jug of Pouring"}, Case{kBoxes, 57, {}, "Jug of Pouring"},
        Case{kBoxes, 58, {}, "Kettle of Boiling"}, Case{kBoxes, 59, {}, "Kettle of Boiling"},
        Case{kBoxes, 60, {}, "Kettle of Fish"}, Case{kBoxes, 61, {}, "Kettle of Fish"},
        Case{kBoxes, 62, {D(6, 1)}, "Kangeroo Pouch"},
        Case{kBoxes, 76, {D(6, 6)}, "Pouch of Weightlessness"},
        Case{kBoxes, 77, {D(4, 1)}, "Tub of Cleansing"},
        Case{kBoxes, 86, {D(4, 4)}, "Tub of Scrying"}, Case{kBoxes, 87, {}, "Tun of Ale"},
        Case{kBoxes, 89, {}, "Tun of Ale"}, Case{kBoxes, 90, {}, "Tun of Cursed Ale"},
        Case{kBoxes, 91, {}, "Tun of Cursed Ale"}, Case{kBoxes, 92, {}, "Urn of Ashes"},
        Case{kBoxes, 94, {}, "Urn of Ashes"}, Case{kBoxes, 95, {}, "Urn of Spirits"},
        Case{kBoxes, 97, {}, "Urn of Spirits"}, Case{kBoxes, 98, {}, "Urn of Everlasting Flame"},
        Case{kBoxes, 100, {}, "Urn of Everlasting Flame"}));

const Subtable* const kEggs = &kEggsAndFood;
// The d12 cases spell out all twelve creatures, since a check that accepts any text in brackets
// would not notice two of them swapped. Seeds and zwieback are tested at both ends of their
// counts. A count that starts at 1 is scripted as a plain die, D(10, 1), and one that starts
// higher as Between, here from 2 to 20.
INSTANTIATE_TEST_SUITE_P(
    EggsAndFood, CategoryTest,
    ::testing::Values(Case{kEggs, 1, {}, "Hard-Boiled Egg"}, Case{kEggs, 17, {}, "Hard-Boiled Egg"},
                      Case{kEggs, 18, {}, "Rotten Egg"}, Case{kEggs, 33, {}, "Rotten Egg"},
                      Case{kEggs, 34, {}, "Soft-Boiled Egg"},
                      Case{kEggs, 50, {}, "Soft-Boiled Egg"},
                      Case{kEggs, 51, {D(12, 1)}, "Egg of Wonder (rock baboon)"},
                      Case{kEggs, 60, {D(12, 2)}, "Egg of Wonder (giant bat)"},
                      Case{kEggs, 60, {D(12, 3)}, "Egg of Wonder (black bear)"},
                      Case{kEggs, 60, {D(12, 4)}, "Egg of Wonder (grizzly bear)"},
                      Case{kEggs, 60, {D(12, 5)}, "Egg of Wonder (boar)"},
                      Case{kEggs, 60, {D(12, 6)}, "Egg of Wonder (mountain lion)"},
                      Case{kEggs, 60, {D(12, 7)}, "Egg of Wonder (panther)"},
                      Case{kEggs, 60, {D(12, 8)}, "Egg of Wonder (giant ferret)"},
                      Case{kEggs, 60, {D(12, 9)}, "Egg of Wonder (draco lizard)"},
                      Case{kEggs, 60, {D(12, 10)}, "Egg of Wonder (gecko lizard)"},
                      Case{kEggs, 60, {D(12, 11)}, "Egg of Wonder (racer snake)"},
                      Case{kEggs, 67, {D(12, 12)}, "Egg of Wonder (wolf)"},
                      Case{kEggs, 68, {D(10, 1)}, "Seeds of Growth, 1 seeds"},
                      Case{kEggs, 84, {D(10, 10)}, "Seeds of Growth, 10 seeds"},
                      Case{kEggs, 85, {Between(2, 20, 2)}, "Zwieback of Zymurgy, 2 pieces"},
                      Case{kEggs, 100, {Between(2, 20, 20)}, "Zwieback of Zymurgy, 20 pieces"}));

// The chest of sieges at 22 and 23 has one name, so its d20 decides nothing but the curse: a 1
// puts "Cursed " in front, and 2 and 20 are both expected to leave the name plain.
const Subtable* const kRooms = &kFurniture;
// A door's 4 on the d8 calls for a d4, where 1 to 3 means lesser and 4 greater, so 4 and then 4
// gives "Greater Door of Teleportation". Stairs whose name does not settle a direction roll a d2
// for it, 1 ascending and 2 descending: a 1 and then a 2 gives "Cold Stair (Descending)". Faces 2
// and 4 are "Stair of Ascending" and "Stair of Descending" already, so they script no d2. Mirrors
// draw 1 to 7.
INSTANTIATE_TEST_SUITE_P(
    Furniture, CategoryTest,
    ::testing::Values(
        Case{kRooms, 1, {D(6, 1)}, "Armchair of Comfort"},
        Case{kRooms, 9, {D(6, 6)}, "Armchair of Swallowing"},
        Case{kRooms, 10, {}, "Bench of Judgment"}, Case{kRooms, 12, {}, "Bench of Resting"},
        Case{kRooms, 15, {}, "Bench of Waiting"}, Case{kRooms, 16, {}, "Cabinet of Curiosities"},
        Case{kRooms, 19, {}, "Cabinet of Secrets"}, Case{kRooms, 20, {}, "Chest of Drawers"},
        Case{kRooms, 21, {}, "Chest of Drawers"},
        Case{kRooms, 22, {D(20, 1)}, "Cursed Chest of Sieges"},
        Case{kRooms, 23, {D(20, 2)}, "Chest of Sieges"},
        Case{kRooms, 23, {D(20, 20)}, "Chest of Sieges"}, Case{kRooms, 24, {}, "Cot of Healing"},
        Case{kRooms, 26, {}, "Cot of Dreams"}, Case{kRooms, 29, {}, "Cot of Folding"},
        Case{kRooms, 30, {}, "Desk of Restudying"}, Case{kRooms, 31, {}, "Desk of Restudying"},
        Case{kRooms, 32, {}, "Desk of Studying"}, Case{kRooms, 33, {}, "Desk of Studying"},
        Case{kRooms, 34, {D(8, 1)}, "Door of Locking"},
        Case{kRooms, 47, {D(8, 8)}, "Door of Slamming"},
        Case{kRooms, 34, {D(8, 4), D(4, 1)}, "Lesser Door of Teleportation"},
        Case{kRooms, 47, {D(8, 4), D(4, 3)}, "Lesser Door of Teleportation"},
        Case{kRooms, 40, {D(8, 4), D(4, 4)}, "Greater Door of Teleportation"},
        Case{kRooms, 48, {}, "Hammock of Sleeping"}, Case{kRooms, 49, {}, "Hammock of Sleeping"},
        Case{kRooms, 50, {}, "Hammock of Swaying"}, Case{kRooms, 51, {}, "Hammock of Swaying"},
        Case{kRooms, 52, {D(7, 1)}, "Mirror of Life Trapping"},
        Case{kRooms, 65, {D(7, 7)}, "Mirror of Memories"},
        Case{kRooms, 66, {D(6, 2)}, "Stair of Ascending"},
        Case{kRooms, 75, {D(6, 4)}, "Stair of Descending"},
        Case{kRooms, 70, {D(6, 1), D(2, 2)}, "Cold Stair (Descending)"},
        Case{kRooms, 70, {D(6, 3), D(2, 1)}, "Stair of Breaking (Ascending)"},
        Case{kRooms, 70, {D(6, 5), D(2, 1)}, "Endless Stair (Ascending)"},
        Case{kRooms, 70, {D(6, 6), D(2, 2)}, "Hidden Stair (Descending)"},
        Case{kRooms, 76, {D(6, 3)}, "Table of the Elements"},
        Case{kRooms, 84, {D(6, 4)}, "Table of Games"},
        Case{kRooms, 80, {D(6, 5)}, "Table of Games"},
        Case{kRooms, 80, {D(6, 6)}, "Table of Rapping"},
        Case{kRooms, 85, {D(4, 1)}, "Throne of Command"},
        Case{kRooms, 90, {D(4, 4)}, "Throne of Thorns"},
        Case{kRooms, 91, {D(6, 1)}, "Window of Far Seeing"},
        Case{kRooms, 100, {D(6, 6)}, "Window of Warning"}));

const Subtable* const kKitchen = &kKitchenUtensils;
// Some names sit on two faces, and both faces are tested: a snuffer is extinguishing on 5 and 6, a
// spoon nourishing on 3 and 4. Shifting a spoon's faces by one would break the cases for 5 and 6,
// "Silver Spoon" and "Spoon of Bending". Ladles end at roll 30, pokers at 50 and snuffers at 75.
INSTANTIATE_TEST_SUITE_P(
    KitchenUtensils, CategoryTest,
    ::testing::Values(
        Case{kKitchen, 1, {}, "Fork of Jabbing"}, Case{kKitchen, 5, {}, "Fork of Jabbing"},
        Case{kKitchen, 6, {}, "Fork of Travel"}, Case{kKitchen, 10, {}, "Fork of Travel"},
        Case{kKitchen, 11, {D(4, 1)}, "Ladle of Stirring"},
        Case{kKitchen, 30, {D(4, 4)}, "Ladle of Scalding"},
        Case{kKitchen, 31, {D(4, 1)}, "Draw Poker"}, Case{kKitchen, 50, {D(4, 4)}, "Red-Hot Poker"},
        Case{kKitchen, 51, {D(6, 1)}, "Snuffer of Darkness"},
        Case{kKitchen, 75, {D(6, 5)}, "Snuffer of Extinguishing"},
        Case{kKitchen, 60, {D(6, 6)}, "Snuffer of Extinguishing"},
        Case{kKitchen, 76, {D(6, 3)}, "Spoon of Nourishment"},
        Case{kKitchen, 100, {D(6, 4)}, "Spoon of Nourishment"},
        Case{kKitchen, 90, {D(6, 5)}, "Silver Spoon"},
        Case{kKitchen, 90, {D(6, 6)}, "Spoon of Bending"}));

}  // namespace
}  // namespace hoard::marvelous
