#include "spells/pick_spell.h"

#include <array>
#include <string_view>

#include "dice/range_table.h"
#include "spells/expanded/expanded_lists.h"
#include "spells/standard_lists.h"

namespace hoard {
namespace {

// The colour that goes before a coloured entry's text (" Dragon Breath"), on a d12.
constexpr std::array<TextRow, 12> kColours{{
    {1, "Black"},
    {2, "Blue"},
    {3, "Brown"},
    {4, "Crystal"},
    {5, "Gold"},
    {6, "Green"},
    {7, "Jade"},
    {8, "Onyx"},
    {9, "Red"},
    {10, "Ruby"},
    {11, "Sapphire"},
    {12, "White"},
}};
static_assert(CoversDie(kColours, 12));

template <typename AnyDice>
void AppendEntryTextWith(AnyDice& dice, const SpellEntry& entry, SpellPickMode mode,
                         std::string& text) {
  const bool storing = mode == SpellPickMode::kSpellStoring;
  switch (entry.kind) {
    case SpellEntryKind::kPlain:
      break;
    case SpellEntryKind::kShared:
      if (storing) {
        text += entry.storing;
        return;
      }
      break;
    case SpellEntryKind::kReversible:
      if (storing) {
        const int form = dice.Uniform(2, 1);
        text += form == 1 ? entry.storing : entry.reversed;
        return;
      }
      break;
    case SpellEntryKind::kColoured:
      text += RollOn(dice, kColours).text;
      break;
  }
  text += entry.text;
}

template <typename AnyDice>
void AppendPickedSpellWith(AnyDice& dice, SpellClass spell_class, int level, SpellListKind kind,
                           SpellPickMode mode, std::string& text) {
  // Every pick mixes the clock in afresh, so spells picked one after another stay independent.
  dice.Reseed();
  const SpellEntry& entry = RollOn(dice, SpellList(spell_class, level, kind));
  AppendEntryTextWith(dice, entry, mode, text);
}

}  // namespace

std::span<const SpellEntry> SpellList(SpellClass spell_class, int level, SpellListKind kind) {
  return kind == SpellListKind::kExpanded ? ExpandedSpellList(spell_class, level)
                                          : StandardSpellList(spell_class, level);
}

void AppendEntryText(Dice& dice, const SpellEntry& entry, SpellPickMode mode, std::string& text) {
  AppendEntryTextWith(dice, entry, mode, text);
}

void AppendPickedSpell(Dice& dice, SpellClass spell_class, int level, SpellListKind kind,
                       SpellPickMode mode, std::string& text) {
  AppendPickedSpellWith(dice, spell_class, level, kind, mode, text);
}

void AppendPickedSpell(RandomDice& dice, SpellClass spell_class, int level, SpellListKind kind,
                       SpellPickMode mode, std::string& text) {
  AppendPickedSpellWith(dice, spell_class, level, kind, mode, text);
}

}  // namespace hoard
