#include "spells/pick_spell.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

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
// A gap or a wrong last number in the table stops the build instead of surfacing at a roll.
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

// The place of the entry of every roll of every list, for the lists a large press picks from
// a hundred thousand times: a pick then finds its entry in one step, without the search through
// a list of hundreds of entries. No list has 65,536 entries, so a place fits 16 bits.
class EntryPlaces {
 public:
  EntryPlaces() {
    for (const SpellListKind kind : {SpellListKind::kStandard, SpellListKind::kExpanded}) {
      for (const SpellClass spell_class :
           {SpellClass::kMagicUser, SpellClass::kCleric, SpellClass::kDruid}) {
        for (int level = 1; level <= MaxSpellLevel(spell_class); ++level) {
          const std::span<const SpellEntry> list = SpellList(spell_class, level, kind);
          std::vector<std::uint16_t>& places = places_[NumberOf(spell_class, level, kind)];
          places.resize(static_cast<std::size_t>(DieOf(list)) + 1);
          for (int roll = 1; roll <= DieOf(list); ++roll) {
            places[static_cast<std::size_t>(roll)] =
                static_cast<std::uint16_t>(&Lookup(list, roll) - list.data());
          }
        }
      }
    }
  }

  // The place in its list of the entry that roll lands on.
  std::size_t Place(SpellClass spell_class, int level, SpellListKind kind, int roll) const {
    return places_[NumberOf(spell_class, level, kind)][static_cast<std::size_t>(roll)];
  }

 private:
  static constexpr int kLevels = 9;  // the most of any class
  static constexpr int kListCount = 2 * 3 * kLevels;

  static std::size_t NumberOf(SpellClass spell_class, int level, SpellListKind kind) {
    return static_cast<std::size_t>(
        (static_cast<int>(kind) * 3 + static_cast<int>(spell_class)) * kLevels + level - 1);
  }

  std::array<std::vector<std::uint16_t>, static_cast<std::size_t>(kListCount)> places_;
};

const EntryPlaces& Places() {
  static const EntryPlaces places;
  return places;
}

template <typename AnyDice>
void AppendPickedSpellWith(AnyDice& dice, SpellClass spell_class, int level, SpellListKind kind,
                           SpellPickMode mode, std::string& text) {
  // Every pick mixes the clock in afresh, so spells picked one after another stay independent.
  dice.Reseed();
  const std::span<const SpellEntry> list = SpellList(spell_class, level, kind);
  const int roll = dice.Uniform(DieOf(list), 1);
  AppendEntryTextWith(dice, list[Places().Place(spell_class, level, kind, roll)], mode, text);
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
