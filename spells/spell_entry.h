#ifndef HOARD_SPELLS_SPELL_ENTRY_H_
#define HOARD_SPELLS_SPELL_ENTRY_H_

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace hoard {

// The spell-casting classes; their lists run over levels 1 to 9, 1 to 7 and 1 to 7.
enum class SpellClass { kMagicUser, kCleric, kDruid };

// Standard lists are the short ones; expanded lists are long and weighted.
enum class SpellListKind { kStandard, kExpanded };

// The form a picked spell is returned in: as written on a scroll, or as held by a ring of
// spell storing.
enum class SpellPickMode { kScroll = 0, kSpellStoring = 1 };

enum class SpellEntryKind {
  kPlain,       // one text in both forms
  kShared,      // a spell several classes have: the storing text carries the class mark
  kReversible,  // scroll text ending in "*", a normal and a reversed storing text
  kColoured,    // a colour rolled after the list roll goes before the text, in both forms
};

// One entry of a spell list: it covers the rolls above the previous entry's high up to its
// own high (the shape every range table has).
struct SpellEntry {
  int high;
  SpellEntryKind kind;
  std::string_view text;      // the plain text, shared name, scroll text or coloured text
  std::string_view storing;   // shared storing text, or the normal storing text
  std::string_view reversed;  // the reversed storing text of a reversible entry
};

constexpr SpellEntry Plain(int high, std::string_view text) {
  return {high, SpellEntryKind::kPlain, text, {}, {}};
}

constexpr SpellEntry Shared(int high, std::string_view name, std::string_view storing) {
  return {high, SpellEntryKind::kShared, name, storing, {}};
}

constexpr SpellEntry Reversible(int high, std::string_view scroll, std::string_view normal,
                                std::string_view reversed) {
  return {high, SpellEntryKind::kReversible, scroll, normal, reversed};
}

constexpr SpellEntry Coloured(int high, std::string_view text) {
  return {high, SpellEntryKind::kColoured, text, {}, {}};
}

// How many entries of a list are reversible.
template <typename Entries>
constexpr std::size_t ReversibleCount(const Entries& entries) {
  return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), [](const auto& e) {
    return e.kind == SpellEntryKind::kReversible;
  }));
}

}  // namespace hoard

#endif  // HOARD_SPELLS_SPELL_ENTRY_H_
