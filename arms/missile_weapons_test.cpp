/*
 * Drives RollMissileWeapons with scripted and with seeded random dice. The first d100 splits the
 * work into batches of missiles and launchers, which use different dice in a different order and
 * write different texts, so both the scripted cases and the regular expressions come in two sets.
 * Scripted cases compare whole texts; the random run checks limits that link the parts of a text,
 * such as quantity to bonus and range to bonus. The last test walks the bonus rows of both kinds
 * through one table.
 */
#include "arms/missile_weapons.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "arms/arms_testing.h"
#include "dice/scripted_dice.h"

namespace hoard {
namespace {

using testing::Between;
using testing::CaseName;
using testing::D;
using testing::ScriptedDice;
using testing::ScriptedRoll;
using testing::TextCase;

// One fixture serves both case lists below, missiles and launchers, since they differ only in
// their rolls and texts.
class RollMissileWeaponsCase : public ::testing::TestWithParam<TextCase> {};

// The order of the rolls is not the order of the text. In PowerThenRangeTextThenTalents, 85 and 97
// give a Short Bow +4, and the d4 of 3 makes the range value 7 before the special roll is made,
// yet " (x1.5 range)" is written only after the power, with the talents last.
TEST_P(RollMissileWeaponsCase, ConsumesTheRollsAndWritesTheText) {
  EXPECT_EQ(testing::RollOneItem(RollMissileWeapons, GetParam().rolls), GetParam().text);
}

// The talents of an intelligence roll of 86 lowered to 80: alignment, ego, one detection roll.
const std::vector<ScriptedRoll> kFindTrapsTalents = {D(100, 86), D(20, 1), D(12, 9), D(100, 80)};
// The text for the rolls above: 80 gives INT 7, the d20 of 1 Lawful, the d12 of 9 the ego, and the
// will power here is 7 + 9 = 16. It starts with the colon so that it can follow a launcher's text
// directly. As a plain char array it needs a std::string on its left when joined.
constexpr char kFindTrapsText[] = ": INT 7, AL Lawful, Ego 9, Will Power 16, Find Traps";

// Puts the talent rolls behind the launcher's own, since a script is used front to back. The first
// list is taken by value and extended, while the shared talent rolls are only read, so several
// cases can use them.
std::vector<ScriptedRoll> Then(std::vector<ScriptedRoll> rolls,
                               const std::vector<ScriptedRoll>& more) {
  rolls.insert(rolls.end(), more.begin(), more.end());
  return rolls;
}

// Missiles roll kind, bonus, quantity, special, [power, [opponent]].
INSTANTIATE_TEST_SUITE_P(
    Missiles, RollMissileWeaponsCase,
    ::testing::Values(
        TextCase{"PlainArrowsBeginWithTheBlankOfTheQuantity",
                 {D(100, 1), D(100, 40), Between(2, 20, 12), D(100, 31)},
                 " 12 Arrows +1"},
        TextCase{"SpecialRollAtTheChanceGivesAPower",
                 {D(100, 70), D(100, 95), Between(2, 5, 3), D(100, 10), D(100, 68)},
                 " 3 Sling Stones +5 of Seeking"},
        TextCase{"SlayingNamesItsOpponentAfterTheBlank",
                 {D(100, 38), D(100, 41), Between(2, 16, 7), D(100, 25), D(100, 77), D(100, 88)},
                 " 7 Quarrels +2 of Slaying Undead"},
        TextCase{"SlayingAtTheTopOfItsRows",
                 {D(100, 37), D(100, 1), Between(2, 20, 9), D(100, 30), D(100, 78), D(100, 36)},
                 " 9 Arrows +1 of Slaying Giantkind"},
        TextCase{"PlusThreeComeTwoToTwelve",
                 {D(100, 59), D(100, 84), Between(2, 12, 2), D(100, 21)},
                 " 2 Quarrels +3"},
        TextCase{"PlusFourComeTwoToEight",
                 {D(100, 60), D(100, 94), Between(2, 8, 8), D(100, 15), D(100, 100)},
                 " 8 Sling Stones +4 of Wounding"}),
    CaseName());

// Launchers roll kind, bonus, range d4, special, [extra, opponent | power..., intelligence,
// [talents]].
INSTANTIATE_TEST_SUITE_P(
    Launchers, RollMissileWeaponsCase,
    ::testing::Values(
        TextCase{
            "NoExtraAndNoRangeText", {D(100, 73), D(100, 70), D(4, 3), D(100, 31)}, "Long Bow +1"},
        TextCase{"OpponentBonusMakesNoIntelligenceRoll",
                 {D(100, 71), D(100, 1), D(4, 4), D(100, 30), D(100, 1), D(100, 36)},
                 "Blowgun +1, + 2 vs. Giantkind (x1.5 range)"},
        TextCase{"LargestOpponentBonus",
                 {D(100, 93), D(100, 96), D(4, 1), D(100, 20), D(100, 83), D(100, 77)},
                 "Sling +3, + 8 vs. Undead"},
        TextCase{"TotalOfTenHasNoBlankAfterThePlus",
                 {D(100, 100), D(100, 100), D(4, 1), D(100, 10), D(100, 85), D(100, 10)},
                 "Sling +5, +10 vs. Dragonkind (x1.5 range)"},
        TextCase{"RangeValueEightDoublesTheRange",
                 {D(100, 86), D(100, 99), D(4, 4), D(100, 16)},
                 "Heavy Crossbow +4 (x2 range)"},
        TextCase{"RangeValueNineDoublesTheRange",
                 {D(100, 88), D(100, 100), D(4, 4), D(100, 11)},
                 "Light Crossbow +5 (x2 range)"},
        TextCase{"RangeValueSevenGivesOneAndAHalf",
                 {D(100, 92), D(100, 97), D(4, 3), D(100, 16)},
                 "Light Crossbow +4 (x1.5 range)"},
        TextCase{"PowerWithAnUnintelligentRoll",
                 {D(100, 81), D(100, 89), D(4, 2), D(100, 20), D(100, 86), D(100, 86), D(100, 85)},
                 "Short Bow +3 of Speeding (x1.5 range)"},
        TextCase{"SlicingIsRolledAgainAndTheTalentsFollow",
                 Then({D(100, 80), D(100, 71), D(4, 1), D(100, 25), D(100, 100), D(100, 80),
                       D(100, 81), D(100, 55)},
                      kFindTrapsTalents),
                 std::string("Long Bow +2 of Hiding") + kFindTrapsText},
        TextCase{
            "PowerThenRangeTextThenTalents",
            Then({D(100, 85), D(100, 97), D(4, 3), D(100, 15), D(100, 90), D(100, 27), D(4, 2)},
                 kFindTrapsTalents),
            std::string("Short Bow +4 of Draining, 6 levels (x1.5 range)") + kFindTrapsText}),
    CaseName());

TEST(RollMissileWeapons, FillsEveryEntryInOrder) {
  // Both items take four rolls, but the third differs: a d4 for the launcher's range, a quantity
  // from 2 to 16 for the +2 stones. The special rolls of 100 and 26 miss their chances of 30 and
  // 25, so neither item goes on to a power.
  ScriptedDice dice{D(100, 87),  D(100, 1),  D(4, 1),
                    D(100, 100),  // launcher
                    D(100, 60),  D(100, 67), Between(2, 16, 16),
                    D(100, 26)};  // missiles
  std::vector<std::string> items(2);
  RollMissileWeapons(dice, items);
  // The range value 1 + 1 = 2 adds no text to the crossbow. The leading blank of the stones is
  // part of the expected text, as it stands in the sign's place.
  EXPECT_EQ(items, (std::vector<std::string>{"Heavy Crossbow +1", " 16 Sling Stones +2"}));
}

// Missiles: 1 quantity, 2 bonus.
const std::regex kMissileGrammar(
    " ([1-9][0-9]?) (?:Arrows|Quarrels|Sling Stones) \\+([1-5])"
    "(?: of (?:Biting|Blinking|Charming|Climbing|Curing|Disarming|Dispelling|Flying|Lighting|"
    "Penetrating|Refilling|Screaming|Seeking|Sinking|Speaking|Stunning|Teleporting|"
    "Transporting|Wounding|Slaying " +
    testing::kOpponentPattern + "))?");

// Launchers: 1 bonus, 2 opponent total, 3 special power, 4 range text, 5 talent text.
const std::regex kLauncherGrammar(
    "(?:Blowgun|Long Bow|Short Bow|Heavy Crossbow|Light Crossbow|Sling) \\+([1-5])(?:" +
    testing::kOpponentBonusPattern + "|(" + testing::kSpecialPowerPattern +
    "))?( \\(x1\\.5 range\\)| \\(x2 range\\))?(: INT.*)?");

// Indexed by the bonus; the 0 in front is a filler, as bonuses start at 1. The numbers must agree
// with the quantity limits of the missile bonus table. The grammar admits only bonuses 1 to 5,
// which keeps the index in bounds.
constexpr int kMostMissiles[] = {0, 20, 16, 12, 8, 5};

TEST(RollMissileWeapons, EveryTextMatchesTheGrammar) {
  RandomDice dice(7151);
  std::vector<std::string> items(30000);
  RollMissileWeapons(dice, items);
  std::set<std::string> range_texts;
  int slaying = 0;
  int intelligent = 0;
  for (const std::string& item : items) {
    std::smatch parts;
    // The two grammars cannot both match, since missile texts begin with a blank and launcher
    // texts with a letter. What fails here must therefore be a launcher.
    if (std::regex_match(item, parts, kMissileGrammar)) {
      const int quantity = std::stoi(parts[1]);
      const int bonus = std::stoi(parts[2]);
      EXPECT_GE(quantity, 2) << item;
      EXPECT_LE(quantity, kMostMissiles[bonus]) << item;
      if (item.find(" of Slaying ") != std::string::npos) ++slaying;
      // Leaves before the launcher checks, which number the groups differently: group 2 is the
      // missile bonus here but an opponent total there.
      continue;
    }
    ASSERT_TRUE(std::regex_match(item, parts, kLauncherGrammar)) << item;
    const int bonus = std::stoi(parts[1]);
    if (parts[2].matched) {
      const int total = std::stoi(parts[2]);
      EXPECT_GT(total, bonus) << item;
      // Unlike the other magic weapons, a +5 launcher can have an opponent bonus, so the total may
      // reach 10 and there is no separate cap at 9.
      EXPECT_LE(total, bonus + 5) << item;
    }
    // The shared power pattern also accepts slicing, so the grammar alone would let it through on
    // a launcher.
    EXPECT_EQ(item.find(" of Slicing"), std::string::npos) << item;
    if (parts[5].matched) {
      // Only a launcher with a special power is intelligent, and then at 7 to 9 only.
      EXPECT_TRUE(parts[3].matched) << item;
      EXPECT_TRUE(testing::IsTalentText(parts[5].str(), 9));
      ++intelligent;
    }
    // The range value is the bonus plus 1 to 4.
    const std::string range = parts[4];
    // An absent range text becomes an empty string, which is collected too as the third possible
    // outcome.
    range_texts.insert(range);
    if (range.empty()) {
      // No range text means a value of at most 4. The d4 adds at least 1, so the bonus can be no
      // more than 3.
      EXPECT_LE(bonus, 3) << item;
    } else if (range == " (x2 range)") {
      // Doubling needs a value of 8 or 9, and the d4 adds at most 4, so the bonus is at least 4.
      // The middle text has no such check because each bonus can reach 5 to 7.
      EXPECT_GE(bonus, 4) << item;
    }
  }
  // Every branch of the grammar comes up, so the checks above are not vacuous.
  EXPECT_GT(slaying, 0);
  EXPECT_GT(intelligent, 0);
  // Comparing the whole set shows that all three outcomes came up and that no other did.
  EXPECT_EQ(range_texts, (std::set<std::string>{"", " (x1.5 range)", " (x2 range)"}));
}

// Both ends of every bonus row of the missiles (with the quantity die of the row) and of the
// launchers, each with its special chance: a special roll one above the chance gives no power.
TEST(RollMissileWeapons, EveryBonusRowFromEndToEnd) {
  struct BonusCase {
    int kind_roll;  // 1 arrows, 73 a long bow
    int bonus_roll;
    // Also tells the loop which kind of script to build, through the 0 for launchers.
    int most_missiles;  // the highest quantity of the row; 0 for a launcher
    int special_chance;
    const char* text;
  };
  // Entries on either side of a row border differ by one in the roll, such as 40 for +1 and 41 for
  // +2. With the d4 fixed at 1, a long bow shows a range text from +4 on, where the value is 4 + 1
  // = 5.
  const BonusCase cases[] = {
      {1, 1, 20, 30, " 2 Arrows +1"},
      {1, 40, 20, 30, " 2 Arrows +1"},
      {1, 41, 16, 25, " 2 Arrows +2"},
      {1, 67, 16, 25, " 2 Arrows +2"},
      {1, 68, 12, 20, " 2 Arrows +3"},
      {1, 84, 12, 20, " 2 Arrows +3"},
      {1, 85, 8, 15, " 2 Arrows +4"},
      {1, 94, 8, 15, " 2 Arrows +4"},
      {1, 95, 5, 10, " 2 Arrows +5"},
      {1, 100, 5, 10, " 2 Arrows +5"},
      {73, 1, 0, 30, "Long Bow +1"},
      {73, 70, 0, 30, "Long Bow +1"},
      {73, 71, 0, 25, "Long Bow +2"},
      {73, 88, 0, 25, "Long Bow +2"},
      {73, 89, 0, 20, "Long Bow +3"},
      {73, 96, 0, 20, "Long Bow +3"},
      {73, 97, 0, 15, "Long Bow +4 (x1.5 range)"},
      {73, 99, 0, 15, "Long Bow +4 (x1.5 range)"},
      {73, 100, 0, 10, "Long Bow +5 (x1.5 range)"},
  };
  for (const BonusCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind_roll) + " " + std::to_string(c.bonus_roll));
    std::vector<ScriptedRoll> rolls = {D(100, c.kind_roll), D(100, c.bonus_roll)};
    // Missiles: the fewest of the row's quantity; launchers: a d4 of 1 for the range.
    rolls.push_back(c.most_missiles > 0 ? Between(2, c.most_missiles, 2) : D(4, 1));
    // The special roll comes last and must miss. Nothing follows it even for a launcher, because
    // one without a power makes no intelligence roll.
    rolls.push_back(D(100, c.special_chance + 1));
    EXPECT_EQ(testing::RollOneItem(RollMissileWeapons, rolls), c.text);
  }
}

}  // namespace
}  // namespace hoard
