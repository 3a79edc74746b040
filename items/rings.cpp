#include "items/rings.h"

#include <array>
#include <string_view>

#include "dice/range_table.h"
#include "items/carried_spells.h"
#include "items/item_row.h"

namespace hoard {
namespace {

enum class RingKind {
  kNamed,         // "Ring of " + text, then its charges if it carries any
  kEarRing,       // the text alone
  kDelusion,      // marks the ring a delusion and rolls again
  kElement,       // text + an element
  kRadius,        // text, then ", 5' radius" on a d100 of 1 to 5
  kSpellStoring,  // the text of RollSpellStoring
  kWishes,        // a number of wishes
};

struct RingRow {
  int high;
  RingKind kind;
  std::string_view text;
  const CountForm* charges = nullptr;  // null when the ring carries no charges
};

constexpr CountForm kLifeProtectionCharges{.lowest = 1, .highest = 6, .unit = kCharges};
constexpr CountForm kSafetyCharges{.lowest = 1, .highest = 4, .unit = kCharges};
constexpr CountForm kSpellCharges{.lowest = 2, .highest = 12, .unit = kCharges};
constexpr CountForm kSurvivalCharges{.lowest = 101, .highest = 200, .unit = kCharges};

// Spell storing takes the rolls 68 and 69, spell turning 70 and 71: the two rings split the
// four rolls evenly.
constexpr std::array<RingRow, 33> kRings{{
    {2, RingKind::kNamed, "Animal Control"},
    {8, RingKind::kDelusion, {}},
    {9, RingKind::kNamed, "Djinni Summoning"},
    {13, RingKind::kEarRing, "Ear Ring"},
    {17, RingKind::kElement, "Elemental Adaptation "},
    {23, RingKind::kNamed, "Fire Resistance"},
    {26, RingKind::kNamed, "Holiness"},
    {27, RingKind::kNamed, "Human Control"},
    {32, RingKind::kNamed, "Invisibility"},
    {35, RingKind::kNamed, "Life Protection", &kLifeProtectionCharges},
    {38, RingKind::kNamed, "Memory"},
    {40, RingKind::kNamed, "Plant Control"},
    {45, RingKind::kRadius, "Protection +1"},
    {48, RingKind::kNamed, "Protection +2"},
    {50, RingKind::kNamed, "Protection +3"},
    {51, RingKind::kNamed, "Protection +4"},
    {55, RingKind::kNamed, "Quickness"},
    {56, RingKind::kNamed, "Regeneration"},
    {59, RingKind::kNamed, "Remedies"},
    {61, RingKind::kNamed, "Safety", &kSafetyCharges},
    {64, RingKind::kNamed, "Seeing"},
    {67, RingKind::kNamed, "Spell Eating", &kSpellCharges},
    {69, RingKind::kSpellStoring, {}},
    {71, RingKind::kNamed, "Spell Turning", &kSpellCharges},
    {75, RingKind::kNamed, "Survival", &kSurvivalCharges},
    {77, RingKind::kNamed, "Telekinesis"},
    {81, RingKind::kNamed, "Truth"},
    {84, RingKind::kNamed, "Truthfulness"},
    {86, RingKind::kNamed, "Truthlessness"},
    {91, RingKind::kNamed, "Water Walking"},
    {96, RingKind::kNamed, "Weakness"},
    {98, RingKind::kWishes, {}},
    {100, RingKind::kNamed, "X-Ray Vision"},
}};
static_assert(CoversDie(kRings, 100));

// "(Earth and Fire" has always been written without its closing parenthesis.
constexpr std::array<TextRow, 7> kElements{{
    {21, "(Air)"},
    {42, "(Earth)"},
    {63, "(Fire)"},
    {84, "(Water)"},
    {91, "(Air and Water)"},
    {98, "(Earth and Fire"},
    {100, "(All Elements)"},
}};
static_assert(CoversDie(kElements, 100));

constexpr std::array<TextRow, 4> kWishes{{
    {4, "1 Wish"},
    {7, "2 Wishes"},
    {9, "3 Wishes"},
    {10, "4 Wishes"},
}};
static_assert(CoversDie(kWishes, 10));

constexpr int kRadiusChance = 5;

struct StoringClassRow {
  int high;
  SpellClass spell_class;
};

// Rings of spell storing hold no druid spells.
constexpr std::array<StoringClassRow, 2> kStoringClasses{{
    {80, SpellClass::kMagicUser},
    {100, SpellClass::kCleric},
}};
static_assert(CoversDie(kStoringClasses, 100));

constexpr int kMostStoredSpells = 6;

// The name text of row, with the row's own further rolls.
std::string RollRingName(Dice& dice, SpellListKind list_kind, const RingRow& row) {
  std::string name(row.text);
  switch (row.kind) {
    case RingKind::kNamed:
      if (row.charges != nullptr) name = WithCount(dice, name, *row.charges);
      break;
    case RingKind::kEarRing:
    case RingKind::kDelusion:
      break;
    case RingKind::kElement:
      name += RollOn(dice, kElements).text;
      break;
    case RingKind::kRadius:
      if (dice.Chance(kRadiusChance)) name += ", 5' radius";
      break;
    case RingKind::kSpellStoring:
      name = RollSpellStoring(dice, list_kind);
      break;
    case RingKind::kWishes:
      name = RollOn(dice, kWishes).text;
      break;
  }
  return name;
}

std::string RollRing(Dice& dice, SpellListKind list_kind) {
  std::string_view delusion;
  const RingRow* row = &RollOn(dice, kRings);
  while (row->kind == RingKind::kDelusion) {
    delusion = ", Delusion";
    row = &RollOn(dice, kRings);
  }
  std::string text = row->kind == RingKind::kEarRing ? std::string() : std::string("Ring of ");
  text += RollRingName(dice, list_kind, *row);
  text += delusion;
  return text;
}

}  // namespace

std::string RollSpellStoring(Dice& dice, SpellListKind list_kind) {
  const int count = dice.Uniform(kMostStoredSpells, 1);
  const StoringClassRow& storing_class = RollOn(dice, kStoringClasses);
  std::string text("Spell Storing: ");
  AppendCarriedSpells(dice, storing_class.spell_class, count, list_kind,
                      SpellPickMode::kSpellStoring, text);
  return text;
}

void RollRings(Dice& dice, SpellListKind list_kind, std::span<std::string> items) {
  for (std::string& item : items) item = RollRing(dice, list_kind);
}

}  // namespace hoard
