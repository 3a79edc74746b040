#ifndef HOARD_ARMS_WEAPON_TABLES_H_
#define HOARD_ARMS_WEAPON_TABLES_H_

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "dice/dice.h"
#include "dice/range_table.h"

namespace hoard {

// The pieces every magic weapon generator shares: the bonus rows, the opponents of an
// opponent bonus, the special powers, and the extra a special roll can give.

// One row of a weapon's bonus column: the bonus and the special chance that goes with it.
struct BonusRow {
  int high;
  int bonus;           // 1 to 5
  int special_chance;  // percent
};

// The five bonuses " +1" to " +5" of one kind of weapon or armour over a d100 roll.
using BonusColumn = std::array<BonusRow, 5>;

// Appends the bonus piece " +1" to " +5" to text. Like every Append function, it takes the text
// it appends to first, after the dice where it rolls.
void AppendBonus(std::string& text, int bonus);

// The kinds of opponent a weapon's opponent bonus (or a missile of slaying) is aimed at.
inline constexpr std::array<TextRow, 14> kOpponentTable{{
    {6, "Bugs"},
    {9, "Constructs"},
    {15, "Dragonkind"},
    {24, "Enchanted Monsters"},
    {36, "Giantkind"},
    {48, "Lycanthropes"},
    {52, "Planar Monsters"},
    {58, "Regenerating Monsters"},
    {67, "Reptiles and Dinosaurs"},
    {70, "Spell-Immune Monsters"},
    {76, "Spellcasters"},
    {88, "Undead"},
    {94, "Water-Breathing Monsters"},
    {100, "Weapon-Using Monsters"},
}};
static_assert(CoversDie(kOpponentTable, 100));

// Rolls d100 on the opponent table.
std::string_view RollOpponent(Dice& dice);

// Appends an opponent bonus: ", +", the total in the signed form, " vs. " and an opponent
// rolled on the opponent table. A total of 10 reads ", +10 vs. ", without the blank.
// REQUIRES: 2 <= total <= 10
void AppendOpponentBonus(Dice& dice, std::string& text, int total);

// A number a power rolls for itself: a die, what is added to it, and the words after it.
struct PowerCount {
  int die = 0;  // 0: the power has no number
  int add = 0;
  std::string_view one;   // after a number of 1
  std::string_view many;  // after any other number
};

struct SpecialPowerRow {
  int high;
  std::string_view text;    // begins with " of "
  PowerCount count = {};    // written in the signed form after text
  bool needs_edge = false;  // only a weapon with an edge can carry it
};

// The special powers of swords, other weapons and launchers.
inline constexpr std::array<SpecialPowerRow, 21> kSpecialPowerTable{{
    {5, " of Breathing"},
    {12, " of Charming"},
    {16, " of Deceiving"},
    {23, " of Defending"},
    {25, " of Deflecting"},
    {27, " of Draining,", {4, 4, " levels", " levels"}},
    {32, " of Extinguishing"},
    {38, " of Finding"},
    {43, " of Flaming"},
    {46, " of Flying"},
    {54, " of Healing"},
    {59, " of Hiding"},
    {65, " of Holding"},
    {73, " of Lighting"},
    {79, " of Silencing"},
    {81, " of Slicing", {}, true},
    {85, " of Slowing"},
    {89, " of Speeding"},
    {94, " of Translating"},
    {99, " of Watching"},
    {100, " of Wishing,", {4, 0, " wish", " wishes"}},
}};
static_assert(CoversDie(kSpecialPowerTable, 100));

// Whether a weapon has a cutting edge; a weapon without one never carries a power that needs it.
enum class Edge { kEdged, kWithoutEdge };

// Rolls d100 on the special power table, again as often as the row needs an edge the weapon
// lacks, and returns the power text of the row finally taken, with its own d4 where it has one.
std::string RollSpecialPower(Dice& dice, Edge edge);

// One row of an extra table: the opponent bonus of the extra roll's range, or 0 where the
// extra roll gives a special power.
struct ExtraRow {
  int high;
  int opponent_bonus;
};

// The extra rolls of weapons other than swords, and of launchers.
inline constexpr std::array<ExtraRow, 6> kWeaponExtraTable{{
    {33, 1},
    {57, 2},
    {73, 3},
    {82, 4},
    {85, 5},
    {100, 0},
}};
static_assert(CoversDie(kWeaponExtraTable, 100));

// How one kind of weapon rolls its extra.
struct ExtraRules {
  std::span<const ExtraRow> table;
  Edge edge = Edge::kEdged;
  // When not 0, the extra roll of a +5 weapon is made and then replaced by this roll.
  int plus_five_extra_roll = 0;
};

// What a special roll gave a weapon.
enum class WeaponExtra { kNone, kOpponentBonus, kSpecialPower };

// Rolls the special roll; when it is at most special_chance, rolls the extra roll on
// rules.table and appends what it selects: an opponent bonus whose total is bonus plus the
// row's opponent bonus (see AppendOpponentBonus), or a special power (see RollSpecialPower).
WeaponExtra AppendExtra(Dice& dice, std::string& text, const ExtraRules& rules, int bonus,
                        int special_chance);

}  // namespace hoard

#endif  // HOARD_ARMS_WEAPON_TABLES_H_
