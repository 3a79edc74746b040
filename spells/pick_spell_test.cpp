#include "spells/pick_spell.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dice/scripted_dice.h"
#include "testing/roll_case.h"

namespace hoard {
namespace {

using testing::D;
using enum SpellClass;
using enum SpellPickMode;

// The text AppendPickedSpell appends to an empty one, drawn from dice of its own type.
template <typename AnyDice>
std::string Picked(AnyDice& dice, SpellClass spell_class, int level, SpellListKind kind,
                   SpellPickMode mode) {
  std::string text;
  AppendPickedSpell(dice, spell_class, level, kind, mode, text);
  return text;
}

struct PickCase {
  const char* name;
  SpellClass spell_class;
  int level;
  SpellPickMode mode;
  // The dice results in the order the pick asks for them: D(8, 1), D(2, 2) is a 1 on the d8 of the
  // list, then a 2 on the d2 of the form.
  std::vector<testing::ScriptedRoll> rolls;
  std::string spell;
};

// Names the case by its name, so that test names stay short and the same in every build.
void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

class PickSpellTest : public ::testing::TestWithParam<PickCase> {};

TEST_P(PickSpellTest, GivesTheEntryTextForTheMode) {
  const PickCase& c = GetParam();
  testing::ScriptedDice dice(c.rolls);
  EXPECT_EQ(Picked(dice, c.spell_class, c.level, SpellListKind::kStandard, c.mode), c.spell);
  EXPECT_EQ(dice.reseeds(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    StandardLists, PickSpellTest,
    ::testing::Values(
        // Plain entries read the same in both forms.
        PickCase{"PlainScroll", kMagicUser, 1, kScroll, {D(13, 1)}, "Analyze"},
        PickCase{"PlainStoring", kMagicUser, 1, kSpellStoring, {D(13, 13)}, "Ventriloquism"},
        PickCase{"PlainDruid", kDruid, 4, kScroll, {D(4, 1)}, "Control Temperature 10' Radius"},
        // Shared entries carry the mark of the list they were drawn from, in storing form only.
        PickCase{"SharedScroll", kMagicUser, 1, kScroll, {D(13, 3)}, "Detect Magic"},
        PickCase{"SharedMagicUser", kMagicUser, 1, kSpellStoring, {D(13, 3)}, "Detect Magic(M)"},
        PickCase{"SharedCleric", kCleric, 1, kSpellStoring, {D(8, 3)}, "Detect Magic(C)"},
        PickCase{"SharedDruid", kDruid, 5, kSpellStoring, {D(4, 3)}, "Dissolve(D)"},
        PickCase{"TravelMagicUser", kMagicUser, 8, kSpellStoring, {D(13, 13)}, "Travel(M)"},
        PickCase{"TravelCleric", kCleric, 7, kSpellStoring, {D(6, 5)}, "Travel(C)"},
        // The cleric level-1 "Detect Evil" is the cleric's own spell and has no mark.
        PickCase{"UnsharedDetectEvil", kCleric, 1, kSpellStoring, {D(8, 2)}, "Detect Evil"},
        // Reversible entries: the scroll text without a further roll, or a d2 for the form.
        PickCase{"ReversibleScroll", kCleric, 1, kScroll, {D(8, 1)}, "Cure Light Wounds*"},
        PickCase{
            "ReversibleNormal", kCleric, 1, kSpellStoring, {D(8, 1), D(2, 1)}, "Cure Light Wounds"},
        PickCase{"ReversibleReversed",
                 kCleric,
                 1,
                 kSpellStoring,
                 {D(8, 1), D(2, 2)},
                 "Cause Light Wounds"},
        PickCase{"MarkOnBothNormal",
                 kMagicUser,
                 4,
                 kSpellStoring,
                 {D(13, 11), D(2, 1)},
                 "Remove Curse(M)"},
        PickCase{
            "MarkOnBothReversed", kMagicUser, 4, kSpellStoring, {D(13, 11), D(2, 2)}, "Curse(M)"},
        PickCase{
            "ClericLightReversed", kCleric, 1, kSpellStoring, {D(8, 4), D(2, 2)}, "Darkness(C)"},
        PickCase{
            "MarkOnNormalOnly", kMagicUser, 5, kSpellStoring, {D(13, 5), D(2, 1)}, "Dissolve(M)"},
        PickCase{"NoMarkOnReversed", kMagicUser, 5, kSpellStoring, {D(13, 5), D(2, 2)}, "Harden"},
        PickCase{"NoMarkAtAll", kMagicUser, 3, kSpellStoring, {D(13, 6), D(2, 2)}, "Slow"},
        PickCase{"OddSpelling", kCleric, 2, kSpellStoring, {D(8, 4), D(2, 2)}, "Confuse Alignemnt"},
        PickCase{"CapitalTo", kMagicUser, 6, kScroll, {D(12, 9)}, "Stone To Flesh*"},
        PickCase{
            "LowerCaseTo", kMagicUser, 6, kSpellStoring, {D(12, 9), D(2, 1)}, "Stone to Flesh"},
        PickCase{"HighestMagicUserLevel",
                 kMagicUser,
                 9,
                 kSpellStoring,
                 {D(12, 3), D(2, 2)},
                 "Close Gate"},
        // The two short lists are rolled over the spells they hold, every roll a spell.
        PickCase{"MagicUser6Roll10", kMagicUser, 6, kScroll, {D(12, 10)}, "Stoneform"},
        PickCase{
            "MagicUser6Roll12", kMagicUser, 6, kSpellStoring, {D(12, 12)}, "Weather Control(M)"},
        PickCase{"Cleric7Roll5", kCleric, 7, kScroll, {D(6, 5)}, "Travel"},
        PickCase{"Cleric7Roll6", kCleric, 7, kScroll, {D(6, 6)}, "Wizardry"}),
    hoard::testing::CaseName());

// Dice that log every reseed and roll, to show in which order a pick makes them.
class RecordingDice final : public Dice {
 public:
  // The results are handed out front to back, across all picks made with these dice.
  explicit RecordingDice(std::vector<int> results) : results_(std::move(results)) {}

  // Logs the size of the die before taking a result. A scripted result counts from 1, so it is
  // shifted to start at lowest: with lowest 1 a 7 stays 7, with lowest 0 it would become 6. A roll
  // beyond the script makes at() throw, which fails the test.
  int Uniform(int count, int lowest) override {
    log_.push_back("d" + std::to_string(count));
    const int result = results_.at(next_);
    ++next_;
    return result + lowest - 1;
  }
  // Leaves the scripted results alone, so a reseed changes nothing but the log.
  void Reseed() override { log_.push_back("reseed"); }

  const std::vector<std::string>& log() const { return log_; }

 private:
  std::vector<int> results_;
  // Index of the next result to hand out; it only moves forward.
  std::size_t next_ = 0;
  std::vector<std::string> log_;
};

TEST(PickSpell, ReseedsBeforeEveryPickAndRollsTheFormAfterTheList) {
  RecordingDice dice({7, 2, 12});
  EXPECT_EQ(Picked(dice, kCleric, 1, SpellListKind::kStandard, kSpellStoring), "Cause Fear");
  EXPECT_EQ(Picked(dice, kMagicUser, 1, SpellListKind::kStandard, kScroll), "Sleep");
  EXPECT_EQ(dice.log(), (std::vector<std::string>{"reseed", "d8", "d2", "reseed", "d13"}));
}

TEST(PickSpell, PicksWithinOneClockTickAreIndependent) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    RandomDice dice(seed, [] { return std::uint64_t{42}; });
    std::set<std::string> spells;
    for (int pick = 0; pick < 10; ++pick) {
      spells.insert(Picked(dice, kMagicUser, 1, SpellListKind::kStandard, kScroll));
    }
    EXPECT_GT(spells.size(), 1u) << "seed " << seed;
  }
}

struct ColouredCase {
  SpellPickMode mode;
  // The result on the d12 that chooses the colour.
  int colour_roll;
  std::string spell;
};

TEST(AppendEntryText, ColouredEntryTakesItsColourInBothForms) {
  constexpr SpellEntry kBreath = Coloured(74, " Dragon Breath");
  const ColouredCase cases[] = {
      {kScroll, 1, "Black Dragon Breath"},
      {kSpellStoring, 11, "Sapphire Dragon Breath"},
      {kSpellStoring, 12, "White Dragon Breath"},
  };
  for (const ColouredCase& c : cases) {
    testing::ScriptedDice dice{D(12, c.colour_roll)};
    std::string text = "Pick: ";
    AppendEntryText(dice, kBreath, c.mode, text);
    EXPECT_EQ(text, "Pick: " + c.spell);
  }
}

}  // namespace
}  // namespace hoard
