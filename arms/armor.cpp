#include "arms/armor.h"

#include <array>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "arms/weapon_tables.h"
#include "dice/range_table.h"
#include "text/lines.h"
#include "text/number_forms.h"

namespace hoard {
namespace {

constexpr std::array<TextRow, 5> kWearerSizes{{
    {68, "Human-sized "},
    {81, "Dwarf-sized "},
    {91, "Elf-sized "},
    {98, "Halfling-sized "},
    {100, "Giant-sized "},
}};
static_assert(CoversDie(kWearerSizes, 100));

// For armour the chance of a power grows with the bonus.

constexpr BonusColumn kLightBonuses{{
    {70, 1, 10},
    {88, 2, 15},
    {96, 3, 20},
    {99, 4, 25},
    {100, 5, 30},
}};
static_assert(CoversDie(kLightBonuses, 100));

constexpr BonusColumn kChainBonuses{{
    {60, 1, 10},
    {81, 2, 15},
    {92, 3, 20},
    {98, 4, 25},
    {100, 5, 30},
}};
static_assert(CoversDie(kChainBonuses, 100));

constexpr BonusColumn kPlateBonuses{{
    {50, 1, 10},
    {74, 2, 15},
    {88, 3, 20},
    {96, 4, 25},
    {100, 5, 30},
}};
static_assert(CoversDie(kPlateBonuses, 100));

constexpr BonusColumn kShieldBonuses{{
    {40, 1, 10},
    {67, 2, 15},
    {84, 3, 20},
    {94, 4, 25},
    {100, 5, 30},
}};
static_assert(CoversDie(kShieldBonuses, 100));

// Each kind of armour has its own spread of bonuses over the one bonus roll.
struct KindRow {
  int high;
  std::string_view armor;      // empty for a shield alone
  const BonusColumn* bonuses;  // null for a shield alone
  bool shield;
};

constexpr std::array<KindRow, 11> kKinds{{
    {10, "Leather armor", &kLightBonuses, false},
    {17, "Scale mail", &kLightBonuses, false},
    {30, "Chain mail", &kChainBonuses, false},
    {39, "Banded mail", &kLightBonuses, false},
    {50, "Plate mail", &kPlateBonuses, false},
    {55, "Suit armor", &kPlateBonuses, false},
    {75, "", nullptr, true},
    {77, "Scale mail", &kLightBonuses, true},
    {85, "Chain mail", &kChainBonuses, true},
    {90, "Banded mail", &kLightBonuses, true},
    {100, "Plate mail", &kPlateBonuses, true},
}};
static_assert(CoversDie(kKinds, 100));

constexpr std::array<TextRow, 4> kShieldSizes{{
    {4, "Small "},
    {7, "Medium "},
    {9, "Large "},
    {10, "Tower "},
}};
static_assert(CoversDie(kShieldSizes, 10));

constexpr std::array<TextRow, 12> kArmorPowers{{
    {7, " of Absorption"},
    {17, " of Charming"},
    {32, " of Curing"},
    {42, " of Electricity"},
    {47, " of Energy Draining"},
    {50, " of Ethereality"},
    {60, " of Flying"},
    {66, " of Gaseous Form"},
    {75, " of Haste"},
    {85, " of Invisibility"},
    {93, " of Reflection"},
    {100, " of Curse Removing"},
}};
static_assert(CoversDie(kArmorPowers, 100));

constexpr std::string_view kShield = "Shield";
constexpr int kCurseDie = 8;
constexpr std::string_view kCursed = " (Cursed)";

// One part of an item, armour or shield, while its pieces are gathered into its text.
struct Part {
  bool present;
  std::string& text;
  int special_chance = 0;
};

// Writes one item over text, with shield_text for its shield while it is rolled: the rooms of
// both serve again.
void RollOneArmor(Dice& dice, std::string& text, std::string& shield_text) {
  const std::string_view wearer = RollOn(dice, kWearerSizes).text;
  const KindRow& kind = RollOn(dice, kKinds);
  text.clear();
  shield_text.clear();
  Part armor{kind.bonuses != nullptr, text};
  Part shield{kind.shield, shield_text};

  // Armour and shield read the same bonus roll, each in its own column.
  const int bonus_roll = dice.D100();
  if (armor.present) {
    const BonusRow& bonus = Lookup(*kind.bonuses, bonus_roll);
    armor.text.append(wearer).append(kind.armor);
    AppendBonus(armor.text, bonus.bonus);
    armor.special_chance = bonus.special_chance;
  }
  if (shield.present) {
    const std::string_view shield_size = RollOn(dice, kShieldSizes).text;
    const BonusRow& bonus = Lookup(kShieldBonuses, bonus_roll);
    shield.text.append(wearer).append(shield_size).append(kShield);
    AppendBonus(shield.text, bonus.bonus);
    shield.special_chance = bonus.special_chance;
  }

  // One special roll decides for both parts; each part that qualifies rolls its own power.
  const int special_roll = dice.D100();
  for (Part* part : {&armor, &shield}) {
    if (part->present && special_roll <= part->special_chance) {
      part->text.append(RollOn(dice, kArmorPowers).text);
    }
  }

  // Both curse dice are rolled for every item, whatever parts it has.
  for (Part* part : {&armor, &shield}) {
    const int curse_roll = dice.Uniform(kCurseDie, 1);
    if (part->present && curse_roll == 1) part->text.append(kCursed);
  }

  if (!armor.present) {
    text.swap(shield_text);
  } else if (shield.present) {
    text.append(kLineBreak).append(shield_text);
  }
}

}  // namespace

void RollArmor(Dice& dice, std::span<std::string> items) {
  std::string shield_text;
  for (std::string& item : items) RollOneArmor(dice, item, shield_text);
}

}  // namespace hoard
