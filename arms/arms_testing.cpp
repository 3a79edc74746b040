/*
 * Supplies the patterns for pieces of weapon texts and a checker for whole talent texts. The
 * patterns are strings put together from smaller ones when the program starts, from top to bottom,
 * so each must stand below those it uses. The checker first matches the text against one
 * expression, then takes the captured numbers and names and tests the rules that link them.
 */
#include "arms/arms_testing.h"

#include <regex>
#include <set>
#include <sstream>

namespace hoard::testing {

const std::string kOpponentPattern =
    "(?:Bugs|Constructs|Dragonkind|Enchanted Monsters|Giantkind|Lycanthropes|Planar Monsters|"
    "Regenerating Monsters|Reptiles and Dinosaurs|Spell-Immune Monsters|Spellcasters|Undead|"
    "Water-Breathing Monsters|Weapon-Using Monsters)";

const std::string kSpecialPowerPattern =
    " of (?:Breathing|Charming|Deceiving|Defending|Deflecting|Draining, [5-8] levels|"
    "Extinguishing|Finding|Flaming|Flying|Healing|Hiding|Holding|Lighting|Silencing|Slicing|"
    "Slowing|Speeding|Translating|Watching|Wishing, (?:1 wish|[2-4] wishes))";

// The opponent pattern captures nothing, so the total stays the only group. In ", + 7 vs. Undead"
// it is " 7", blank included.
const std::string kOpponentBonusPattern = ", \\+( [2-9]|10) vs\\. " + kOpponentPattern;

namespace {

const std::string kDetection =
    "(?:Detect Good|Detect Evil|Detect Gems|Detect Magic|Detect Metal|"
    "Detect Shifting Walls and Rooms|Detect Sloping Passages|Find Secret Doors|Find Traps|"
    "See Invisible)";

const std::string kExtraordinary =
    "(?:Clairaudiance|Clairvoyance|ESP|Extra Damage x[5-9]|Flying|Healing x(?:12|18|24|30|36)|"
    "Illusion|Levitation|Telekinesis|Telepathy|Teleportation|X-Ray Vision)";

// Detection names first, then extraordinary names, joined by ", ".
const std::string kPowerList = "(?:" + kDetection + "(?:, " + kDetection + ")*(?:, " +
                               kExtraordinary + ")*|" + kExtraordinary + "(?:, " + kExtraordinary +
                               ")*)?";

// Groups are 1 intelligence, 2 ego, 3 will power, 4 languages, 5 the power list and 6 Read Magic.
// The power list has no capturing groups inside; adding one would shift group 6.
const std::regex kTalents(
    ": INT ([7-9]|1[0-2]), AL (?:Lawful|Neutral|Chaotic), "
    "Ego ([1-9]|1[0-2]), Will Power ([0-9]+),(?: | ([1-8]) Languages, )(" +
    kPowerList + ")(, Read Magic)?");

}  // namespace

::testing::AssertionResult IsTalentText(std::string_view text, int highest_intelligence) {
  std::match_results<std::string_view::const_iterator> match;
  if (!std::regex_match(text.begin(), text.end(), match, kTalents)) {
    return ::testing::AssertionFailure() << "no talent text: \"" << text << '"';
  }
  const int intelligence = std::stoi(match[1].str());
  const int ego = std::stoi(match[2].str());
  const int will_power = std::stoi(match[3].str());
  const bool speaks = match[4].matched;
  const bool reads_magic = match[6].matched;
  auto failure = [&]() { return ::testing::AssertionFailure() << "in \"" << text << "\": "; };
  if (intelligence > highest_intelligence) return failure() << "intelligence too high";
  if (speaks != (intelligence >= 10)) return failure() << "languages do not fit intelligence";
  if (speaks && intelligence == 10 && std::stoi(match[4].str()) > 3) {
    return failure() << "too many languages";
  }
  if (reads_magic != (intelligence == 12)) return failure() << "Read Magic does not fit";
  // One slot counts from intelligence 11 on: with intelligence 11 and ego 4 the will power must be
  // at least 16.
  const int fixed_slots = intelligence >= 11 ? 1 : 0;
  if (will_power < intelligence + ego + fixed_slots) return failure() << "will power too low";

  std::set<std::string> names;
  std::istringstream list(match[5].str());
  // An empty power list gives no names and skips the loop. After the first name, each piece starts
  // with the blank that followed its comma.
  for (std::string name; std::getline(list, name, ',');) {
    if (name.starts_with(" ")) name.erase(0, 1);
    // The multiplier is cut off, so "Healing x12" and "Healing x18" count as the same power.
    // Without " x" the whole name stays; "X-Ray Vision" has a capital X and is not cut.
    name = name.substr(0, name.find(" x"));
    if (!names.insert(name).second) return failure() << name << " twice";
  }
  if (names.contains("Detect Good") && names.contains("Detect Evil")) {
    return failure() << "both good and evil";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace hoard::testing
