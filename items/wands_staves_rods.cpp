/*
 * Names wands, staves and rods from a d100 table whose rows either hold a finished name or point
 * to a smaller table that supplies it. Wand and staff rows also point to a charge range, which rod
 * rows leave out. RollWandsStavesRods picks a row for each entry and hands it to ComposeItem,
 * which writes the name into that entry.
 */
#include "items/wands_staves_rods.h"

#include <array>

#include "dice/range_table.h"
#include "items/item_row.h"

namespace hoard {
namespace {

// The table below keeps the addresses of these two ranges, so they must stay at namespace scope: a
// constexpr pointer needs an object of static storage.
constexpr CountForm kWandCharges{.lowest = 3, .highest = 30, .unit = kCharges};
constexpr CountForm kStaffCharges{.lowest = 2, .highest = 40, .unit = kCharges};

// Both 22 and 99-100 give the staff that is named without an element.
constexpr std::array<TextRow, 8> kElementalStaves{{
    {21, "Staff of Air"},
    {22, "Staff of Elemental Power"},
    {42, "Staff of Earth"},
    {63, "Staff of Fire"},
    {84, "Staff of Water"},
    {91, "Staff of Air and Water"},
    {98, "Staff of Earth and Fire"},
    {100, "Staff of Elemental Power"},
}};
static_assert(CoversDie(kElementalStaves, 100));

// Reached only by a 100 on the main table. A 6 here gives the blue rod, as the gold row ends at 5
// and the blue one at 8.
constexpr std::array<TextRow, 3> kWyrmRods{{
    {5, "Rod of the Wyrm (Gold)"},
    {8, "Rod of the Wyrm (Blue)"},
    {10, "Rod of the Wyrm (Black)"},
}};
static_assert(CoversDie(kWyrmRods, 10));

// Each row starts one above the bound of the row before, so rows must stay in rising order. Rolls
// 67 to 69 have no name of their own and go to kElementalStaves, where a 43 gives "Staff of Fire".
constexpr std::array<ItemRow, 32> kWandsStavesRods{{
    {5, "Wand of Cold", {}, &kWandCharges},
    {10, "Wand of Enemy Detection", {}, &kWandCharges},
    {14, "Wand of Fear", {}, &kWandCharges},
    {19, "Wand of Fireballs", {}, &kWandCharges},
    {23, "Wand of Illusion", {}, &kWandCharges},
    {28, "Wand of Lightning Bolts", {}, &kWandCharges},
    {33, "Wand of Magic Detection", {}, &kWandCharges},
    {38, "Wand of Metal Detection", {}, &kWandCharges},
    {42, "Wand of Negation", {}, &kWandCharges},
    {47, "Wand of Paralyzation", {}, &kWandCharges},
    {52, "Wand of Polymorphing", {}, &kWandCharges},
    {56, "Wand of Secret Door Detection", {}, &kWandCharges},
    {60, "Wand of Trap Detection", {}, &kWandCharges},
    {61, "Staff of Commanding", {}, &kStaffCharges},
    {63, "Staff of Dispelling", {}, &kStaffCharges},
    {66, "Staff of the Druids", {}, &kStaffCharges},
    {69, {}, kElementalStaves, &kStaffCharges},
    {71, "Staff of Harming", {}, &kStaffCharges},
    {78, "Staff of Healing", {}, &kStaffCharges},
    {79, "Staff of Power", {}, &kStaffCharges},
    {82, "Snake Staff", {}, &kStaffCharges},
    {85, "Staff of Striking", {}, &kStaffCharges},
    {87, "Staff of Withering", {}, &kStaffCharges},
    {88, "Staff of Wizardry", {}, &kStaffCharges},
    {90, "Rod of Cancellation"},
    {91, "Rod of Dominion"},
    {92, "Rod of Health"},
    {94, "Rod of Inertia"},
    {95, "Rod of Parrying"},
    {96, "Rod of Victory"},
    {99, "Rod of Weaponry"},
    {100, {}, kWyrmRods},
}};
// Stops the build when an edited bound leaves the table unfit for a d100.
static_assert(CoversDie(kWandsStavesRods, 100));

}  // namespace

void RollWandsStavesRods(Dice& dice, std::span<std::string> items) {
  // RollOn is an argument, so its d100 is drawn before ComposeItem starts and can draw for a
  // sub-table or charges.
  for (std::string& item : items) ComposeItem(dice, RollOn(dice, kWandsStavesRods), item);
}

}  // namespace hoard
