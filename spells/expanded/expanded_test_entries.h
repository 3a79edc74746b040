#ifndef HOARD_SPELLS_EXPANDED_EXPANDED_TEST_ENTRIES_H_
#define HOARD_SPELLS_EXPANDED_EXPANDED_TEST_ENTRIES_H_

// What the tests of the expanded lists read off an entry: its class's name, the spell's name
// as a reader compares it, and the weight of its row.

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "spells/expanded/expanded_lists.h"
#include "spells/pick_spell.h"

namespace hoard::testing {

inline const char* ClassName(SpellClass spell_class) {
  switch (spell_class) {
    case SpellClass::kMagicUser:
      return "magic-user";
    case SpellClass::kCleric:
      return "cleric";
    case SpellClass::kDruid:
      break;
  }
  return "druid";
}

inline std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// The scroll text without the reversible mark and the blank a coloured entry's colour goes
// before.
inline std::string NameOf(const SpellEntry& entry) {
  std::string_view text = entry.text;
  if (text.ends_with('*')) text.remove_suffix(1);
  while (text.starts_with(' ')) text.remove_prefix(1);
  return std::string(text);
}

// One entry of an expanded list with its place and weight: the rolls its row covers.
struct Listed {
  int level;
  std::string name;  // NameOf(*entry)
  const SpellEntry* entry;
  int weight;
};

// The entries of one expanded list, in its order.
inline std::vector<Listed> ListedEntries(SpellClass spell_class, int level) {
  std::vector<Listed> listed;
  int previous_high = 0;
  for (const SpellEntry& entry : ExpandedSpellList(spell_class, level)) {
    listed.push_back({level, NameOf(entry), &entry, entry.high - previous_high});
    previous_high = entry.high;
  }
  return listed;
}

// The entries of every expanded list of a class, level by level.
inline std::vector<Listed> ExpandedEntries(SpellClass spell_class) {
  std::vector<Listed> listed;
  for (int level = 1; level <= MaxSpellLevel(spell_class); ++level) {
    for (Listed& spell : ListedEntries(spell_class, level)) listed.push_back(std::move(spell));
  }
  return listed;
}

}  // namespace hoard::testing

#endif  // HOARD_SPELLS_EXPANDED_EXPANDED_TEST_ENTRIES_H_
