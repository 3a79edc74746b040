#include "arms/weapon_talents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "arms/arms_testing.h"
#include "dice/scripted_dice.h"

namespace hoard {
namespace {

using testing::D;
using testing::ScriptedDice;
using testing::ScriptedRoll;

struct TalentCase {
  const char* name;
  int intelligence_roll;
  std::vector<ScriptedRoll> rolls;
  std::string text;
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const TalentCase& c, std::ostream* os) { *os << c.name; }

class WeaponTalentsTest : public ::testing::TestWithParam<TalentCase> {};

TEST_P(WeaponTalentsTest, RollsTheTalentText) {
  const TalentCase& c = GetParam();
  ScriptedDice dice(c.rolls);
  EXPECT_EQ(RollWeaponTalents(dice, c.intelligence_roll), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WeaponTalentsTest,
    ::testing::Values(
        TalentCase{"OneDetection",
                   80,
                   {D(20, 13), D(12, 5), D(100, 16)},
                   ": INT 7, AL Lawful, Ego 5, Will Power 12, Detect Magic"},
        TalentCase{"NoLanguagesBetweenWillPowerAndPowers",
                   86,
                   {D(20, 14), D(12, 1), D(100, 11), D(100, 95)},
                   ": INT 8, AL Neutral, Ego 1, Will Power 9, Detect Gems, See Invisible"},
        // 96-99 names nothing but gives an extraordinary power, which then follows the blank
        // directly; its slot counts on will power.
        TalentCase{"DetectionRollGivesExtraordinary",
                   85,
                   {D(20, 1), D(12, 4), D(100, 96), D(100, 70)},
                   ": INT 7, AL Lawful, Ego 4, Will Power 12, Telepathy"},
        TalentCase{"TakenRowUsesItsRoll",
                   90,
                   {D(20, 19), D(12, 2), D(100, 76), D(100, 85)},
                   ": INT 8, AL Chaotic, Ego 2, Will Power 10, Find Traps"},
        // Rows 1-10 share one mark; their d2 is rolled only while it is free.
        TalentCase{"GoodOrEvilOnce",
                   91,
                   {D(20, 20), D(12, 12), D(100, 1), D(2, 2), D(100, 10), D(100, 5)},
                   ": INT 9, AL Chaotic, Ego 12, Will Power 21, Detect Evil"},
        TalentCase{"DetectGood",
                   94,
                   {D(20, 18), D(12, 3), D(100, 26), D(100, 10), D(2, 1), D(100, 36)},
                   ": INT 9, AL Neutral, Ego 3, Will Power 12, Detect Metal, Detect Good, "
                   "Detect Shifting Walls and Rooms"},
        // The first 100 makes two more rolls; the second 100 is rolled again at once and does
        // not use up a roll.
        TalentCase{"TwoHundreds",
                   80,
                   {D(20, 2), D(12, 3), D(100, 100), D(100, 100), D(100, 36), D(100, 51)},
                   ": INT 7, AL Lawful, Ego 3, Will Power 10, Detect Shifting Walls and Rooms, "
                   "Detect Sloping Passages"},
        TalentCase{"OneLanguageKeepsThePlural",
                   95,
                   {D(3, 1), D(20, 14), D(12, 4), D(100, 11), D(100, 76), D(100, 86)},
                   ": INT 10, AL Neutral, Ego 4, Will Power 14, 1 Languages, Detect Gems, "
                   "Find Traps, See Invisible"},
        TalentCase{"IntelligenceTen",
                   97,
                   {D(3, 3), D(20, 1), D(12, 1), D(100, 66), D(100, 67), D(100, 75)},
                   ": INT 10, AL Lawful, Ego 1, Will Power 11, 3 Languages, Find Secret Doors"},
        TalentCase{"IntelligenceEleven",
                   98,
                   {D(6, 4), D(20, 14), D(12, 9), D(100, 11), D(100, 76), D(100, 86), D(100, 70)},
                   ": INT 11, AL Neutral, Ego 9, Will Power 21, 4 Languages, Detect Gems, "
                   "Find Traps, See Invisible, Telepathy"},
        TalentCase{
            "ReadMagicComesLast",
            100,
            {D(7, 6), D(20, 19), D(12, 3), D(100, 1), D(2, 2), D(100, 26), D(100, 86), D(100, 31)},
            ": INT 12, AL Chaotic, Ego 3, Will Power 16, 7 Languages, Detect Evil, "
            "Detect Metal, See Invisible, Extra Damage x5, Read Magic"},
        TalentCase{"MostLanguages",
                   100,
                   {D(7, 7), D(20, 1), D(12, 1), D(100, 11), D(100, 12), D(100, 13), D(100, 1)},
                   ": INT 12, AL Lawful, Ego 1, Will Power 14, 8 Languages, Detect Gems, "
                   "Clairaudiance, Read Magic"},
        // Extra Damage three times stands once, with its multiplier straight after the name
        // even when another power follows; the repeated extraordinary 100 is rolled again.
        TalentCase{"ExtraDamageThreeTimes",
                   99,
                   {D(6, 1), D(20, 1), D(12, 2), D(100, 96), D(100, 97), D(100, 16), D(100, 100),
                    D(100, 100), D(100, 31), D(100, 33), D(100, 35), D(100, 36)},
                   ": INT 11, AL Lawful, Ego 2, Will Power 18, 1 Languages, Detect Magic, "
                   "Extra Damage x7, Flying"},
        // 98-99 adds two slots and no name, no separator either; a second 98-99 adds nothing.
        TalentCase{"HealingTwice",
                   99,
                   {D(6, 2), D(20, 1), D(12, 5), D(100, 16), D(100, 96), D(100, 17), D(100, 41),
                    D(100, 98), D(100, 45), D(100, 99)},
                   ": INT 11, AL Lawful, Ego 5, Will Power 20, 2 Languages, Detect Magic, "
                   "Healing x18"},
        TalentCase{"HealingOnce",
                   91,
                   {D(20, 5), D(12, 4), D(100, 11), D(100, 99), D(100, 76), D(100, 44)},
                   ": INT 9, AL Lawful, Ego 4, Will Power 14, Detect Gems, Find Traps, "
                   "Healing x12"},
        TalentCase{"ExtraordinaryOnlyAfterTheBlank",
                   80,
                   {D(20, 1), D(12, 1), D(100, 97), D(100, 98), D(100, 1), D(100, 11)},
                   ": INT 7, AL Lawful, Ego 1, Will Power 11, Clairaudiance, Clairvoyance"},
        // Rolls that name nothing leave both lists empty: the text ends with the blank that
        // stands for the missing languages, and no separator follows it.
        TalentCase{"NoPowerNamed",
                   80,
                   {D(20, 1), D(12, 1), D(100, 97), D(100, 98), D(100, 99), D(100, 98)},
                   ": INT 7, AL Lawful, Ego 1, Will Power 11, "},
        // Every row that adds slots comes up once: 1 + 3 + 2 extraordinary slots.
        TalentCase{"AllGrowthRows",
                   80,
                   {D(20, 1), D(12, 1), D(100, 99), D(100, 100), D(100, 98), D(100, 21), D(100, 55),
                    D(100, 60), D(100, 80)},
                   ": INT 7, AL Lawful, Ego 1, Will Power 14, ESP, Levitation, Telekinesis, "
                   "Teleportation"}),
    testing::CaseName());

TEST(RollIntelligence, SwordsBecomeIntelligentFromEighty) {
  {
    ScriptedDice dice{D(100, 79)};
    EXPECT_EQ(RollIntelligence(dice, 0), "");
  }
  ScriptedDice dice{D(100, 80), D(20, 1), D(12, 1), D(100, 76)};
  EXPECT_EQ(RollIntelligence(dice, 0), ": INT 7, AL Lawful, Ego 1, Will Power 8, Find Traps");
}

TEST(RollIntelligence, LoweredRollReachesIntelligenceNineAtMost) {
  {
    ScriptedDice dice{D(100, 85)};
    EXPECT_EQ(RollIntelligence(dice, kLesserIntelligenceLowering), "");
  }
  {
    ScriptedDice dice{D(100, 86), D(20, 1), D(12, 1), D(100, 76)};
    EXPECT_EQ(RollIntelligence(dice, kLesserIntelligenceLowering),
              ": INT 7, AL Lawful, Ego 1, Will Power 8, Find Traps");
  }
  ScriptedDice dice{D(100, 100), D(20, 1), D(12, 1), D(100, 76), D(100, 86), D(100, 11)};
  EXPECT_EQ(RollIntelligence(dice, kLesserIntelligenceLowering),
            ": INT 9, AL Lawful, Ego 1, Will Power 10, Find Traps, See Invisible, Detect Gems");
}

// Each intelligence row at both ends of its rolls, with the lowest and the highest language
// roll where the row speaks languages: the intelligence, the language die and the count.
TEST(RollWeaponTalents, EveryIntelligenceRowFromEndToEnd) {
  struct IntelligenceCase {
    int intelligence_roll;
    int intelligence;
    int language_die;  // 0: no language roll
    int language_roll;
    int languages;
  };
  const IntelligenceCase cases[] = {
      {80, 7, 0, 0, 0},  {85, 7, 0, 0, 0},  {86, 8, 0, 0, 0},   {90, 8, 0, 0, 0},
      {91, 9, 0, 0, 0},  {94, 9, 0, 0, 0},  {95, 10, 3, 1, 1},  {97, 10, 3, 3, 3},
      {98, 11, 6, 1, 1}, {99, 11, 6, 6, 6}, {100, 12, 7, 1, 2}, {100, 12, 7, 7, 8},
  };
  // Detection rolls naming Detect Gems, Find Traps and See Invisible; the extraordinary roll
  // names Telepathy.
  const ScriptedRoll detections[] = {D(100, 11), D(100, 76), D(100, 86)};
  const char* const detection_names[] = {"Detect Gems", "Find Traps", "See Invisible"};
  for (const IntelligenceCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.intelligence_roll) + " " + std::to_string(c.language_roll));
    const int detection_count = std::min(c.intelligence - 6, 3);
    const bool extraordinary = c.intelligence >= 11;
    std::vector<ScriptedRoll> rolls;
    if (c.language_die > 0) rolls.push_back(D(c.language_die, c.language_roll));
    rolls.insert(rolls.end(), {D(20, 1), D(12, 1)});
    rolls.insert(rolls.end(), detections, detections + detection_count);
    if (extraordinary) rolls.push_back(D(100, 70));
    std::string expected = ": INT " + std::to_string(c.intelligence) + ", AL Lawful, Ego 1, " +
                           "Will Power " + std::to_string(c.intelligence + 1 + extraordinary) +
                           ", ";
    if (c.languages > 0) expected += std::to_string(c.languages) + " Languages, ";
    for (int i = 0; i < detection_count; ++i) {
      expected += (i > 0 ? ", " : "") + std::string(detection_names[i]);
    }
    if (extraordinary) expected += ", Telepathy";
    if (c.intelligence == 12) expected += ", Read Magic";
    ScriptedDice dice(rolls);
    EXPECT_EQ(RollWeaponTalents(dice, c.intelligence_roll), expected);
  }
}

}  // namespace
}  // namespace hoard
