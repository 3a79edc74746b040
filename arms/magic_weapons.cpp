/*
 * Rolls magic weapons by walking a chain of range tables. The weapon row decides which bonus
 * column is read, whether the name needs another roll, and whether the weapon has an edge. The
 * bonus row then gives both the bonus and the chance of an extra, which the shared weapon-table
 * helpers append, followed by any talents. Each step appends to the same text and draws from the
 * same dice, so the order of the steps fixes both the wording and the meaning of every roll.
 */
#include "arms/magic_weapons.h"

#include <array>
#include <string_view>

#include "arms/weapon_tables.h"
#include "arms/weapon_talents.h"
#include "dice/range_table.h"

namespace hoard {
namespace {

// Each row holds the highest roll it covers, the bonus and the special chance. A roll of 74 gives
// +2 with a chance of 30; 75 falls in the next row and gives +3 with 20.
constexpr BonusColumn kColumnA{{
    {50, 1, 40},
    {74, 2, 30},
    {88, 3, 20},
    {96, 4, 15},
    {100, 5, 10},
}};
static_assert(CoversDie(kColumnA, 100));

constexpr BonusColumn kColumnB{{
    {60, 1, 40},
    {81, 2, 30},
    {92, 3, 20},
    {98, 4, 15},
    {100, 5, 10},
}};
static_assert(CoversDie(kColumnB, 100));

constexpr BonusColumn kColumnC{{
    {70, 1, 40},
    {88, 2, 30},
    {96, 3, 20},
    {99, 4, 15},
    {100, 5, 19},
}};
static_assert(CoversDie(kColumnC, 100));

// The roll a weapon's name needs beyond the weapon roll.
enum class NameRoll { kNone, kNetSize, kPoleArm };

struct WeaponRow {
  int high;
  std::string_view name;  // a pole arm's name and edge come from the pole-arm table
  const BonusColumn* column;
  Edge edge;
  NameRoll name_roll = NameRoll::kNone;
};

constexpr Edge kEdged = Edge::kEdged;
constexpr Edge kBlunt = Edge::kWithoutEdge;

// A row starts just above the previous high, so rolls 80 to 84 reach the nameless pole-arm row.
constexpr std::array<WeaponRow, 21> kWeaponTable{{
    {9, "Battle Axe", &kColumnB, kEdged},
    {15, "Hand Axe", &kColumnA, kEdged},
    {17, "Hand Axe (returning)", &kColumnA, kEdged},
    {20, "Blackjack", &kColumnB, kBlunt},
    {22, "Bola", &kColumnA, kBlunt},
    {23, "Bola (returning)", &kColumnA, kBlunt},
    {28, "Club", &kColumnB, kBlunt},
    {40, "Dagger", &kColumnA, kEdged},
    {43, "Dagger (returning)", &kColumnA, kEdged},
    {53, "War Hammer", &kColumnB, kBlunt},
    {56, "Throwing Hammer (returning)", &kColumnB, kBlunt},
    {59, "Javalin", &kColumnA, kBlunt},
    {60, "Javalin (returning)", &kColumnA, kBlunt},
    {64, "Lance", &kColumnC, kBlunt},
    {76, "Mace", &kColumnB, kBlunt},
    {78, "Net", &kColumnA, kBlunt, NameRoll::kNetSize},
    {79, "Net (returning)", &kColumnA, kBlunt, NameRoll::kNetSize},
    {84, "", &kColumnC, kEdged, NameRoll::kPoleArm},
    {94, "Spear", &kColumnA, kBlunt},
    {97, "Spear (returning)", &kColumnA, kBlunt},
    {100, "Whip", &kColumnB, kBlunt},
}};
static_assert(CoversDie(kWeaponTable, 100));

// RollOn gets no die size, only the table, so the last high makes this a d7.
constexpr std::array<TextRow, 7> kNetSizeTable{{
    {1, "Very Small "},
    {2, "Small "},
    {3, "Medium "},
    {4, "Large "},
    {5, "Very Large "},
    {6, "Huge "},
    {7, "Mammoth "},
}};
static_assert(CoversDie(kNetSizeTable, 7));

struct PoleArmRow {
  int high;
  std::string_view name;
  Edge edge;
};

constexpr std::array<PoleArmRow, 13> kPoleArmTable{{
    {1, "Halberd", kEdged},
    {2, "Pike", kBlunt},
    {3, "Poleaxe", kEdged},
    {4, "Bardiche", kEdged},
    {5, "Bill", kEdged},
    {6, "Gisarme", kEdged},
    {7, "Glaive", kEdged},
    {8, "Lochabar Axe", kEdged},
    {9, "Partizan", kBlunt},
    {10, "Ranseur", kBlunt},
    {11, "Spetum", kBlunt},
    {12, "Spontoon", kEdged},
    {13, "Voulge", kEdged},
}};
static_assert(CoversDie(kPoleArmTable, 13));

// Any roll of the power row: a +5 weapon with an extra always gets a special power.
constexpr int kPlusFiveExtraRoll = 90;
// Stops the build if the table changes so that this roll would land on an opponent bonus.
static_assert(Lookup(kWeaponExtraTable, kPlusFiveExtraRoll).opponent_bonus == 0);

// Writes one weapon over text, whose room serves again.
void RollWeapon(Dice& dice, std::string& text) {
  const WeaponRow& weapon = RollOn(dice, kWeaponTable);
  // A copy, since a pole arm replaces it below with the edge of its own row.
  Edge edge = weapon.edge;
  switch (weapon.name_roll) {
    case NameRoll::kNone:
      text.assign(weapon.name);
      break;
    case NameRoll::kNetSize:
      // The size is rolled before the bonus and written before the name: 77 and then 2 make "Small
      // Net".
      text.assign(RollOn(dice, kNetSizeTable).text);
      text += weapon.name;
      break;
    case NameRoll::kPoleArm: {
      const PoleArmRow& pole_arm = RollOn(dice, kPoleArmTable);
      text.assign(pole_arm.name);
      edge = pole_arm.edge;
      break;
    }
  }

  const BonusRow& bonus = RollOn(dice, *weapon.column);
  AppendBonus(text, bonus.bonus);
  // The edge travels with the extra rules because a weapon without one must not end up with
  // slicing.
  const ExtraRules extras{kWeaponExtraTable, edge, kPlusFiveExtraRoll};
  AppendExtra(dice, text, extras, bonus.bonus, bonus.special_chance);
  // This roll comes last for every weapon, whether or not it gained an extra.
  text += RollIntelligence(dice, kLesserIntelligenceLowering);
}

}  // namespace

void RollMagicWeapons(Dice& dice, std::span<std::string> items) {
  // One weapon is finished before the next begins, so the rolls of two entries never mix.
  for (std::string& item : items) RollWeapon(dice, item);
}

}  // namespace hoard
