#include "arms/missile_weapons.h"

#include <array>
#include <string_view>

#include "arms/weapon_tables.h"
#include "arms/weapon_talents.h"
#include "dice/range_table.h"
#include "text/number_forms.h"

namespace hoard {
namespace {

struct KindRow {
  int high;
  std::string_view name;
  bool launcher;  // else a batch of missiles
};

constexpr std::array<KindRow, 9> kKinds{{
    {37, "Arrows", false},
    {59, "Quarrels", false},
    {70, "Sling Stones", false},
    {72, "Blowgun", true},
    {80, "Long Bow", true},
    {85, "Short Bow", true},
    {87, "Heavy Crossbow", true},
    {92, "Light Crossbow", true},
    {100, "Sling", true},
}};
static_assert(CoversDie(kKinds, 100));

// The better the missiles, the fewer of them come in a batch.
struct MissileBonusRow {
  int high;
  int bonus;
  int most;  // the quantity is 2 to most
  int special_chance;
};

constexpr std::array<MissileBonusRow, 5> kMissileBonuses{{
    {40, 1, 20, 30},
    {67, 2, 16, 25},
    {84, 3, 12, 20},
    {94, 4, 8, 15},
    {100, 5, 5, 10},
}};
static_assert(CoversDie(kMissileBonuses, 100));

constexpr int kFewestMissiles = 2;

struct MissilePowerRow {
  int high;
  std::string_view text;  // begins with " of "
  bool names_opponent = false;
};

constexpr std::array<MissilePowerRow, 20> kMissilePowers{{
    {4, " of Biting"},        {9, " of Blinking"},   {14, " of Charming"},
    {21, " of Climbing"},     {31, " of Curing"},    {34, " of Disarming"},
    {38, " of Dispelling"},   {45, " of Flying"},    {52, " of Lighting"},
    {57, " of Penetrating"},  {61, " of Refilling"}, {67, " of Screaming"},
    {72, " of Seeking"},      {76, " of Sinking"},   {78, " of Slaying ", true},
    {85, " of Speaking"},     {89, " of Stunning"},  {91, " of Teleporting"},
    {96, " of Transporting"}, {100, " of Wounding"},
}};
static_assert(CoversDie(kMissilePowers, 100));

constexpr BonusColumn kLauncherBonuses{{
    {70, 1, 30},
    {88, 2, 25},
    {96, 3, 20},
    {99, 4, 15},
    {100, 5, 10},
}};
static_assert(CoversDie(kLauncherBonuses, 100));

constexpr int kRangeDie = 4;

// The range text by the range value, the launcher's bonus plus a d4 (2 to 9). Values past 7
// double the range, so a better launcher never shoots shorter than a weaker one.
constexpr std::array<TextRow, 3> kRangeTexts{{
    {4, ""},
    {7, " (x1.5 range)"},
    {9, " (x2 range)"},
}};
static_assert(CoversDie(kRangeTexts, 9));

// A launcher has no edge, so it never carries the power of slicing.
constexpr ExtraRules kLauncherExtras{
    .table = kWeaponExtraTable, .edge = Edge::kWithoutEdge, .plus_five_extra_roll = 0};

// Writes the missiles over text, whose room serves again, as RollLauncher the launcher.
void RollMissiles(Dice& dice, std::string_view kind, std::string& text) {
  const MissileBonusRow& bonus = RollOn(dice, kMissileBonuses);
  const int quantity = dice.Uniform(bonus.most - kFewestMissiles + 1, kFewestMissiles);
  // The signed form of a quantity, which is never negative: " 12".
  text.assign(1, ' ');
  AppendPlainForm(text, quantity);
  text += ' ';
  text += kind;
  AppendBonus(text, bonus.bonus);
  if (dice.Chance(bonus.special_chance)) {
    const MissilePowerRow& power = RollOn(dice, kMissilePowers);
    text += power.text;
    if (power.names_opponent) text += RollOpponent(dice);
  }
}

void RollLauncher(Dice& dice, std::string_view kind, std::string& text) {
  text.assign(kind);
  const BonusRow& bonus = RollOn(dice, kLauncherBonuses);
  AppendBonus(text, bonus.bonus);
  const int range_roll = dice.Uniform(kRangeDie, 1);
  const std::string_view range = Lookup(kRangeTexts, bonus.bonus + range_roll).text;

  const WeaponExtra extra =
      AppendExtra(dice, text, kLauncherExtras, bonus.bonus, bonus.special_chance);
  // Only a launcher with a special power can be intelligent; the others make no such roll.
  std::string talents;
  if (extra == WeaponExtra::kSpecialPower) {
    talents = RollIntelligence(dice, kLesserIntelligenceLowering);
  }
  text += range;
  text += talents;
}

}  // namespace

void RollMissileWeapons(Dice& dice, std::span<std::string> items) {
  for (std::string& item : items) {
    const KindRow& kind = RollOn(dice, kKinds);
    if (kind.launcher) {
      RollLauncher(dice, kind.name, item);
    } else {
      RollMissiles(dice, kind.name, item);
    }
  }
}

}  // namespace hoard
