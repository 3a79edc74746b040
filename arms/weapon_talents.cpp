#include "arms/weapon_talents.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "arms/weapon_tables.h"
#include "dice/range_table.h"
#include "text/number_forms.h"

namespace hoard {
namespace {

struct IntelligenceRow {
  int high;
  int intelligence;
  int detection_powers;
  int extraordinary_powers;
  int language_die;  // 0: speaks no languages
  int language_add;
  bool reads_magic;
};

// Only rolls from kIntelligentRoll up are looked up, so the first row starts there in play.
constexpr std::array<IntelligenceRow, 6> kIntelligenceTable{{
    {85, 7, 1, 0, 0, 0, false},
    {90, 8, 2, 0, 0, 0, false},
    {94, 9, 3, 0, 0, 0, false},
    {97, 10, 3, 0, 3, 0, false},
    {99, 11, 3, 1, 6, 0, false},
    {100, 12, 3, 1, 7, 1, true},
}};
static_assert(CoversDie(kIntelligenceTable, 100));

constexpr std::array<TextRow, 3> kAlignmentTable{{
    {13, "Lawful"},
    {18, "Neutral"},
    {20, "Chaotic"},
}};
static_assert(CoversDie(kAlignmentTable, 20));

constexpr int kEgoDie = 12;

// A row of either power table. A row gives a name (of two, picked by a d2, where other_name is
// set) or makes the weapon roll more powers; each row is taken once at most.
struct PowerRow {
  int high;
  std::string_view name = {};  // empty: the row names no power
  std::string_view other_name = {};
  int more_detection = 0;
  int more_extraordinary = 0;
  bool rolled_again_once_taken = false;  // instead of using up a roll
  int multiplier_base = 0;               // 0: the name carries no multiplier
  int multiplier_step = 0;               // added for every roll that lands on the row
};

constexpr std::array<PowerRow, 11> kDetectionTable{{
    {10, "Detect Good", "Detect Evil"},
    {15, "Detect Gems"},
    {25, "Detect Magic"},
    {35, "Detect Metal"},
    {50, "Detect Shifting Walls and Rooms"},
    {65, "Detect Sloping Passages"},
    {75, "Find Secret Doors"},
    {85, "Find Traps"},
    {95, "See Invisible"},
    {.high = 99, .more_extraordinary = 1},
    {.high = 100, .more_detection = 2, .rolled_again_once_taken = true},
}};
static_assert(CoversDie(kDetectionTable, 100));

constexpr std::array<PowerRow, 14> kExtraordinaryTable{{
    {10, "Clairaudiance"},
    {20, "Clairvoyance"},
    {30, "ESP"},
    {.high = 35, .name = "Extra Damage", .multiplier_base = 4, .multiplier_step = 1},
    {40, "Flying"},
    {.high = 45, .name = "Healing", .multiplier_base = 6, .multiplier_step = 6},
    {54, "Illusion"},
    {59, "Levitation"},
    {69, "Telekinesis"},
    {79, "Telepathy"},
    {88, "Teleportation"},
    {97, "X-Ray Vision"},
    {.high = 99, .more_extraordinary = 2},
    {.high = 100, .more_extraordinary = 3, .rolled_again_once_taken = true},
}};
static_assert(CoversDie(kExtraordinaryTable, 100));

// The largest of both power tables, for the marks kept per row.
constexpr std::size_t kMaxPowerRows = kExtraordinaryTable.size();
static_assert(kDetectionTable.size() <= kMaxPowerRows);

// The rolls one weapon makes on one power table.
class PowerRolls {
 public:
  explicit PowerRolls(std::span<const PowerRow> table) : table_(table) {}

  // Rolls one power: d100, again while it lands on a taken row that is rolled again, then the
  // row's d2 where the row is still free. Returns the row when the roll took it, null when the
  // row was taken already.
  const PowerRow* Roll(Dice& dice) {
    std::size_t row = RowOf(dice.Uniform(DieOf(table_), 1));
    while (taken_[row] && table_[row].rolled_again_once_taken) {
      row = RowOf(dice.Uniform(DieOf(table_), 1));
    }
    ++landings_[row];
    if (taken_[row]) return nullptr;
    taken_[row] = true;
    taken_order_[taken_count_++] = row;
    if (!table_[row].other_name.empty()) second_name_[row] = dice.Uniform(2, 1) == 2;
    return &table_[row];
  }

  // Appends the names of the rows taken, in the order they were taken, each with its
  // multiplier, and each preceded by ", " unless text_before is false and nothing came yet.
  // Returns whether a name now stands before what follows.
  bool AppendNames(std::string& text, bool text_before) const {
    for (std::size_t i = 0; i < taken_count_; ++i) {
      const std::size_t row = taken_order_[i];
      const PowerRow& power = table_[row];
      if (power.name.empty()) continue;
      if (text_before) text += ", ";
      text += second_name_[row] ? power.other_name : power.name;
      if (power.multiplier_base > 0) {
        text += " x";
        AppendPlainForm(text, power.multiplier_base + power.multiplier_step * landings_[row]);
      }
      text_before = true;
    }
    return text_before;
  }

 private:
  std::size_t RowOf(int roll) const {
    return static_cast<std::size_t>(&Lookup(table_, roll) - table_.data());
  }

  std::span<const PowerRow> table_;
  std::array<bool, kMaxPowerRows> taken_{};
  std::array<bool, kMaxPowerRows> second_name_{};
  std::array<int, kMaxPowerRows> landings_{};
  std::array<std::size_t, kMaxPowerRows> taken_order_{};
  std::size_t taken_count_ = 0;
};

}  // namespace

std::string RollWeaponTalents(Dice& dice, int intelligence_roll) {
  const IntelligenceRow& intelligence = Lookup(kIntelligenceTable, intelligence_roll);
  int languages = 0;
  if (intelligence.language_die > 0) {
    languages = dice.Uniform(intelligence.language_die, 1) + intelligence.language_add;
  }
  const std::string_view alignment = RollOn(dice, kAlignmentTable).text;
  const int ego = dice.Uniform(kEgoDie, 1);

  int wanted_detection = intelligence.detection_powers;
  int wanted_extraordinary = intelligence.extraordinary_powers;
  PowerRolls detection(kDetectionTable);
  for (int made = 0; made < wanted_detection; ++made) {
    if (const PowerRow* row = detection.Roll(dice)) {
      wanted_detection += row->more_detection;
      wanted_extraordinary += row->more_extraordinary;
    }
  }
  PowerRolls extraordinary(kExtraordinaryTable);
  for (int made = 0; made < wanted_extraordinary; ++made) {
    if (const PowerRow* row = extraordinary.Roll(dice)) {
      wanted_extraordinary += row->more_extraordinary;
    }
  }
  // Will power counts the extraordinary slots the weapon ended with, named or not.
  const int will_power = intelligence.intelligence + ego + wanted_extraordinary;

  std::string text = ": INT";
  text += SignedForm(intelligence.intelligence);
  text += ", AL ";
  text += alignment;
  text += ", Ego";
  text += SignedForm(ego);
  text += ", Will Power";
  text += SignedForm(will_power);
  text += ",";
  if (languages > 0) {
    text += SignedForm(languages);
    text += " Languages, ";
  } else {
    text += " ";
  }
  const bool detected = detection.AppendNames(text, false);
  extraordinary.AppendNames(text, detected);
  if (intelligence.reads_magic) text += ", Read Magic";
  return text;
}

std::string RollIntelligence(Dice& dice, int lowering) {
  const int intelligence_roll = dice.D100() - lowering;
  if (intelligence_roll < kIntelligentRoll) return {};
  return RollWeaponTalents(dice, intelligence_roll);
}

}  // namespace hoard
