#include "arms/swords.h"

#include <array>
#include <string_view>

#include "arms/weapon_tables.h"
#include "arms/weapon_talents.h"
#include "dice/range_table.h"

namespace hoard {
namespace {

constexpr BonusColumn kOneHandedBonuses{{
    {60, 1, 40},
    {81, 2, 30},
    {92, 3, 25},
    {98, 4, 20},
    {100, 5, 15},
}};
static_assert(CoversDie(kOneHandedBonuses, 100));

constexpr BonusColumn kLargeBonuses{{
    {70, 1, 40},
    {88, 2, 30},
    {96, 3, 25},
    {99, 4, 20},
    {100, 5, 15},
}};
static_assert(CoversDie(kLargeBonuses, 100));

struct SwordRow {
  int high;
  std::string_view kind;
  const BonusColumn* bonuses;
};

constexpr std::array<SwordRow, 4> kSwordTable{{
    {65, "Normal Sword", &kOneHandedBonuses},
    {84, "Short Sword", &kOneHandedBonuses},
    {92, "Two-Handed Sword", &kLargeBonuses},
    {100, "Bastard Sword", &kLargeBonuses},
}};
static_assert(CoversDie(kSwordTable, 100));

// A 0 stands for a special power instead of an opponent bonus: an extra roll of 75 adds 5, one of
// 76 gives a power.
constexpr std::array<ExtraRow, 6> kSwordExtraTable{{
    {29, 1},
    {50, 2},
    {64, 3},
    {72, 4},
    {75, 5},
    {100, 0},
}};
static_assert(CoversDie(kSwordExtraTable, 100));

constexpr ExtraRules kSwordExtras{kSwordExtraTable, Edge::kEdged};

constexpr int kCurseDie = 10;

// A sword's intelligence roll is the d100 as it falls: swords reach every intelligence.
constexpr int kSwordIntelligenceLowering = 0;

// Writes one sword over text, whose room serves again.
void RollSword(Dice& dice, std::string& text) {
  const SwordRow& sword = RollOn(dice, kSwordTable);
  const BonusRow& bonus = RollOn(dice, *sword.bonuses);
  text.assign(sword.kind);
  AppendBonus(text, bonus.bonus);
  AppendExtra(dice, text, kSwordExtras, bonus.bonus, bonus.special_chance);
  const std::string talents = RollIntelligence(dice, kSwordIntelligenceLowering);
  text += talents;
  // The curse die is rolled for every sword; an intelligent sword ignores it.
  const bool cursed = dice.Uniform(kCurseDie, 1) == 1;
  if (cursed && talents.empty()) text += " (Cursed)";
}

}  // namespace

void RollSwords(Dice& dice, std::span<std::string> items) {
  for (std::string& item : items) RollSword(dice, item);
}

}  // namespace hoard
