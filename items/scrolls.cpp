#include "items/scrolls.h"

#include <array>
#include <string_view>

#include "dice/range_table.h"
#include "items/carried_spells.h"
#include "items/name_pieces.h"

namespace hoard {
namespace {

enum class ScrollKind {
  kTitled,  // "Scroll of " + text
  kBare,    // the text alone: the treasure maps and the cursed scroll
  kSuffix,  // a spell scroll that carries text after its last spell
  kSpells,  // a spell scroll
};

struct ScrollRow {
  int high;
  ScrollKind kind;
  std::string_view text;
};

constexpr std::array<ScrollRow, 25> kScrolls{{
    {3, ScrollKind::kTitled, "Communication"},
    {5, ScrollKind::kTitled, "Creation"},
    {13, ScrollKind::kBare, "Cursed Scroll"},
    {14, ScrollKind::kSuffix, " (Delay)"},
    {17, ScrollKind::kTitled, "Equipment"},
    {19, ScrollKind::kTitled, "Illumination"},
    {21, ScrollKind::kTitled, "Mages"},
    {25, ScrollKind::kBare, "Map to Normal Treasure"},
    {28, ScrollKind::kBare, "Map to Magical Treasure"},
    {30, ScrollKind::kBare, "Map to Combined Treasure"},
    {31, ScrollKind::kBare, "Map to Special Treasure"},
    {34, ScrollKind::kTitled, "Mapping"},
    {36, ScrollKind::kTitled, "Portals"},
    {42, ScrollKind::kTitled, "Protection from Elementals"},
    {50, ScrollKind::kTitled, "Protection from Lycanthropes"},
    {54, ScrollKind::kTitled, "Protection from Magic"},
    {61, ScrollKind::kTitled, "Protection from Undead"},
    {63, ScrollKind::kTitled, "Questioning"},
    {64, ScrollKind::kSuffix, " (Repitition)"},
    {66, ScrollKind::kTitled, "Seeing"},
    {68, ScrollKind::kTitled, "Shelter"},
    {71, ScrollKind::kTitled, "Spell Catching"},
    {96, ScrollKind::kSpells, {}},
    {98, ScrollKind::kTitled, "Trapping"},
    {100, ScrollKind::kTitled, "Truth"},
}};
static_assert(CoversDie(kScrolls, 100));
// The row of every d100 roll, found in one step: a large press rolls scrolls by the tens of
// thousands.
constexpr auto kScrollOfRoll = RowsByRoll<100>(kScrolls);

// A scroll with a suffix is looked up again as this roll, which makes it a spell scroll.
constexpr int kSuffixScrollRoll = 80;
// Guards the constant against edits of the table: 80 lies in the spell scroll row, 72 to 96, and
// moving that row away from it stops the build.
static_assert(Lookup(kScrolls, kSuffixScrollRoll).kind == ScrollKind::kSpells);

struct SpellCountRow {
  int high;
  int count;
};

// Rolls of 1 to 50 give one spell, 51 to 83 two, 84 to 100 three.
constexpr std::array<SpellCountRow, 3> kSpellCounts{{{50, 1}, {83, 2}, {100, 3}}};
static_assert(CoversDie(kSpellCounts, 100));

// A scroll with a suffix still draws its number of spells, but reads it as this roll.
constexpr int kSuffixCountRoll = 2;

struct ScrollClassRow {
  int high;
  SpellClass spell_class;
  std::string_view label;
};

constexpr std::array<ScrollClassRow, 3> kScrollClasses{{
    {70, SpellClass::kMagicUser, "Magic User"},
    {95, SpellClass::kCleric, "Clerical"},
    {100, SpellClass::kDruid, "Druidic"},
}};
static_assert(CoversDie(kScrollClasses, 100));

constexpr std::string_view kLeadIn = "Scroll of ";

template <typename AnyDice>
void RollSpellScroll(AnyDice& dice, SpellListKind list_kind, std::string_view suffix,
                     std::string& text) {
  const int count_roll = dice.D100();
  const int count = Lookup(kSpellCounts, suffix.empty() ? count_roll : kSuffixCountRoll).count;
  const ScrollClassRow& scroll_class = RollOn(dice, kScrollClasses);
  JoinInto(text, {kLeadIn, scroll_class.label, " Spells: "});
  AppendCarriedSpells(dice, scroll_class.spell_class, count, list_kind, SpellPickMode::kScroll,
                      text);
  text += suffix;
}

// Writes one scroll over text, whose room serves again.
template <typename AnyDice>
void RollScroll(AnyDice& dice, SpellListKind list_kind, std::string& text) {
  const ScrollRow* row = &kScrolls[kScrollOfRoll[static_cast<std::size_t>(dice.D100())]];
  std::string_view suffix;
  if (row->kind == ScrollKind::kSuffix) {
    suffix = row->text;
    row = &Lookup(kScrolls, kSuffixScrollRoll);
  }
  switch (row->kind) {
    case ScrollKind::kTitled:
      return JoinInto(text, {kLeadIn, row->text});
    case ScrollKind::kBare:
      return JoinInto(text, {row->text});
    case ScrollKind::kSuffix:
    case ScrollKind::kSpells:
      break;
  }
  RollSpellScroll(dice, list_kind, suffix, text);
}

template <typename AnyDice>
void RollAll(AnyDice& dice, SpellListKind list_kind, std::span<std::string> items) {
  for (std::string& item : items) RollScroll(dice, list_kind, item);
}

}  // namespace

void RollScrolls(Dice& dice, SpellListKind list_kind, std::span<std::string> items) {
  RollAll(dice, list_kind, items);
}

void RollScrolls(RandomDice& dice, SpellListKind list_kind, std::span<std::string> items) {
  RollLocally(dice, [&](RandomDice& local) { RollAll(local, list_kind, items); });
}

}  // namespace hoard
