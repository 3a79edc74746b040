// Rules that the names and weights of the expanded lists keep over the whole data, so that a
// game master reads every scroll and ring as the game's own.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "spells/expanded/expanded_lists.h"
#include "spells/expanded/expanded_test_entries.h"
#include "spells/pick_spell.h"
#include "spells/standard_lists.h"

namespace hoard {
namespace {

constexpr SpellClass kM = SpellClass::kMagicUser;
constexpr SpellClass kC = SpellClass::kCleric;
constexpr SpellClass kD = SpellClass::kDruid;

using testing::ClassName;
using testing::ExpandedEntries;
using testing::Listed;
using testing::Lower;
using testing::NameOf;

std::vector<std::string> Words(std::string_view name) {
  std::istringstream in{std::string(name)};
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// A name as a reader tells two spells apart: case, the British spellings, plurals and
// possessives, the small joining words and the order of the words do not count, so that
// "Eyes of the Hawk" matches "Eye of the Hawk" and "Ice Armour" matches "Armor of Ice".
std::string Normalised(std::string_view name) {
  static const std::set<std::string, std::less<>> kJoining = {
      "a", "an", "the", "of", "to", "from", "and", "with", "on", "in", "into", "against"};
  std::string text = Lower(name);
  for (const auto& [british, american] :
       {std::pair{"armour", "armor"}, {"vapour", "vapor"}, {"grey", "gray"}}) {
    for (auto at = text.find(british); at != std::string::npos; at = text.find(british)) {
      text.replace(at, std::string_view(british).size(), american);
    }
  }
  std::vector<std::string> words;
  for (std::string word : Words(text)) {
    if (kJoining.contains(word)) continue;
    if (word.ends_with("'s")) word.resize(word.size() - 2);
    if (word.size() > 3 && word.ends_with('s') && !word.ends_with("ss")) word.pop_back();
    words.push_back(word);
  }
  std::sort(words.begin(), words.end());
  std::string joined;
  for (const std::string& word : words) joined += word + " ";
  return joined;
}

TEST(SpellNames, NormalisingTellsNearTwinsApart) {
  EXPECT_EQ(Normalised("Eyes of the Hawk"), Normalised("Eye of the Hawk"));
  EXPECT_EQ(Normalised("Ice Armour"), Normalised("Armor of Ice"));
  EXPECT_EQ(Normalised("Spirit Armour"), Normalised("spirit armor"));
  EXPECT_NE(Normalised("Hold Person"), Normalised("Hold Portal"));
}

TEST(SpellNames, NoClassHoldsTwoSpellsThatReadAlike) {
  for (SpellClass spell_class : {kM, kC, kD}) {
    SCOPED_TRACE(ClassName(spell_class));
    std::map<std::string, const Listed*> seen;
    const std::vector<Listed> listed = ExpandedEntries(spell_class);
    for (const Listed& spell : listed) {
      const auto [at, fresh] = seen.emplace(Normalised(spell.name), &spell);
      EXPECT_TRUE(fresh) << spell.name << " (level " << spell.level << ") reads like "
                         << at->second->name << " (level " << at->second->level << ")";
    }
  }
}

TEST(SpellNames, OneSpellingTheAmericanOne) {
  const std::string_view british[] = {"armour", "vapour",    "colour",  "honour",  "valour",
                                      "favour", "splendour", "rumour",  "odour",   "harbour",
                                      "grey",   "centre",    "defence", "belabour"};
  for (SpellClass spell_class : {kM, kC, kD}) {
    for (const Listed& spell : ExpandedEntries(spell_class)) {
      for (std::string_view text :
           {spell.entry->text, spell.entry->storing, spell.entry->reversed}) {
        const std::string lower = Lower(text);
        for (std::string_view word : british) {
          EXPECT_EQ(lower.find(word), std::string::npos) << text;
        }
      }
    }
  }
}

// A spell of both the magic-user and the cleric lists carries the class mark on a ring of
// spell storing, in both lists: it is shared, or reversible with the marks given for it.
TEST(SpellNames, SpellsOfBothMagicUsersAndClericsAreShared) {
  std::set<std::string> cleric_names;
  for (const Listed& spell : ExpandedEntries(kC)) cleric_names.insert(Lower(spell.name));
  std::size_t both = 0;
  for (const Listed& spell : ExpandedEntries(kM)) both += cleric_names.count(Lower(spell.name));
  EXPECT_GT(both, 100U);
  std::set<std::string> magic_user_names;
  for (const Listed& spell : ExpandedEntries(kM)) magic_user_names.insert(Lower(spell.name));
  for (SpellClass spell_class : {kM, kC}) {
    const std::set<std::string>& other = spell_class == kM ? cleric_names : magic_user_names;
    const std::string mark = spell_class == kM ? "(M)" : "(C)";
    for (const Listed& spell : ExpandedEntries(spell_class)) {
      if (!other.contains(Lower(spell.name))) continue;
      SCOPED_TRACE(std::string(ClassName(spell_class)) + " " + spell.name);
      EXPECT_NE(spell.entry->kind, SpellEntryKind::kPlain);
      if (spell.entry->kind == SpellEntryKind::kShared) {
        EXPECT_TRUE(spell.entry->storing.ends_with(mark));
      }
    }
  }
}

// No ending is templated filler: "... of Ages" over and over, or one last word with many
// words in front of it.
TEST(SpellNames, NoEndingStandsForMoreThanAFewSpellsOfAClass) {
  constexpr int kMostWithOneOfEnding = 4;
  constexpr int kMostWithOneLastWord = 20;
  for (SpellClass spell_class : {kM, kC, kD}) {
    SCOPED_TRACE(ClassName(spell_class));
    std::map<std::string, int> of_endings;
    std::map<std::string, int> last_words;
    for (const Listed& spell : ExpandedEntries(spell_class)) {
      const std::vector<std::string> words = Words(spell.name);
      ++last_words[words.back()];
      const auto of = std::find(words.begin(), words.end(), "of");
      if (of == words.end() || of + 1 == words.end()) continue;
      std::string ending;
      for (auto word = of + 1; word != words.end(); ++word) {
        if (*word != "the") ending += *word + " ";
      }
      ++of_endings[ending];
    }
    for (const auto& [ending, count] : of_endings) {
      EXPECT_LE(count, kMostWithOneOfEnding) << "... of " << ending;
    }
    for (const auto& [word, count] : last_words) {
      EXPECT_LE(count, kMostWithOneLastWord) << "... " << word;
    }
  }
}

// The Roman number at the end of a name, 0 for none.
int RomanNumber(std::string_view word) {
  static const std::map<std::string_view, int> kNumbers = {{"I", 1},   {"II", 2},   {"III", 3},
                                                           {"IV", 4},  {"V", 5},    {"VI", 6},
                                                           {"VII", 7}, {"VIII", 8}, {"IX", 9}};
  const auto found = kNumbers.find(word);
  return found == kNumbers.end() ? 0 : found->second;
}

// A numbered series runs from I without gaps within one class, each number at a higher level
// than the one before, and no unnumbered spell of the same name stands beside it.
TEST(SpellNames, NumberedSeriesRunFromOneWithoutGapsAtRisingLevels) {
  std::map<std::string, std::set<SpellClass>> classes_of_series;
  for (SpellClass spell_class : {kM, kC, kD}) {
    SCOPED_TRACE(ClassName(spell_class));
    const std::vector<Listed> listed = ExpandedEntries(spell_class);
    std::set<std::string> names;
    std::map<std::string, std::map<int, int>> series;  // stem -> number -> level
    for (const Listed& spell : listed) {
      names.insert(spell.name);
      const auto blank = spell.name.rfind(' ');
      if (blank == std::string::npos) continue;
      const int number = RomanNumber(std::string_view(spell.name).substr(blank + 1));
      if (number == 0) continue;
      const std::string stem = spell.name.substr(0, blank);
      EXPECT_TRUE(series[stem].emplace(number, spell.level).second) << spell.name;
    }
    for (const auto& [stem, levels] : series) {
      SCOPED_TRACE(stem);
      classes_of_series[stem].insert(spell_class);
      EXPECT_FALSE(names.contains(stem)) << "unnumbered beside its series";
      int expected = 1;
      int previous_level = 0;
      for (const auto& [number, level] : levels) {
        EXPECT_EQ(number, expected++);
        EXPECT_GT(level, previous_level) << "number " << number;
        previous_level = level;
      }
    }
  }
  EXPECT_EQ(classes_of_series.at("Summon Nature's Ally"), std::set<SpellClass>{kD});
}

// A lesser form stands no higher than its spell, a greater, improved or mass form no lower.
TEST(SpellNames, LesserAndGreaterFormsStandBelowAndAboveTheirSpell) {
  for (SpellClass spell_class : {kM, kC, kD}) {
    SCOPED_TRACE(ClassName(spell_class));
    std::map<std::string, int> level_of;
    const std::vector<Listed> listed = ExpandedEntries(spell_class);
    for (const Listed& spell : listed) level_of[spell.name] = spell.level;
    for (const Listed& spell : listed) {
      for (const auto& [prefix, above] : {std::pair{"Lesser ", false},
                                          {"Minor ", false},
                                          {"Greater ", true},
                                          {"Improved ", true},
                                          {"Mass ", true}}) {
        if (!spell.name.starts_with(prefix)) continue;
        const auto base = level_of.find(spell.name.substr(std::string_view(prefix).size()));
        if (base == level_of.end()) continue;
        if (above) {
          EXPECT_GE(spell.level, base->second) << spell.name;
        } else {
          EXPECT_LE(spell.level, base->second) << spell.name;
        }
      }
    }
  }
}

// The spells of the standard lists are the classics; in the expanded lists they weigh 4 rolls
// or more, apart from two rows whose ranges are fixed.
TEST(SpellNames, SpellsOfTheStandardListsAreNotRare) {
  std::set<std::string> classics;
  for (SpellClass spell_class : {kM, kC, kD}) {
    for (int level = 1; level <= MaxSpellLevel(spell_class); ++level) {
      for (const SpellEntry& entry : StandardSpellList(spell_class, level)) {
        classics.insert(Lower(NameOf(entry)));
      }
    }
  }
  const std::set<std::pair<SpellClass, std::string>> fixed = {{kM, "Barrier"},
                                                              {kM, "Find the Path"}};
  int found = 0;
  for (SpellClass spell_class : {kM, kC, kD}) {
    for (const Listed& spell : ExpandedEntries(spell_class)) {
      if (!classics.contains(Lower(spell.name))) continue;
      if (fixed.contains({spell_class, spell.name})) continue;
      ++found;
      EXPECT_GE(spell.weight, 4) << ClassName(spell_class) << " " << spell.level << " "
                                 << spell.name;
    }
  }
  EXPECT_GT(found, 200);
}

}  // namespace
}  // namespace hoard
