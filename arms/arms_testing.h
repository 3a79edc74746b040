#ifndef HOARD_ARMS_ARMS_TESTING_H_
#define HOARD_ARMS_ARMS_TESTING_H_

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "dice/dice.h"
#include "dice/scripted_dice.h"
#include "testing/roll_case.h"

namespace hoard::testing {

// Regular expressions (ECMAScript) of the pieces that weapon texts share, written out from the
// rules of the game's tables rather than from the generators' data, for the tests that check
// every text of a generator against its grammar.

// One opponent name.
extern const std::string kOpponentPattern;

// One special-power text, beginning with " of ".
extern const std::string kSpecialPowerPattern;

// An opponent bonus: ", +", a total of 2 to 10 (below 10 with the blank of the signed form),
// " vs. " and an opponent. Captures the total as group 1.
extern const std::string kOpponentBonusPattern;

// Succeeds when text is a whole talent text: its grammar, languages exactly from intelligence
// 10 and ", Read Magic" exactly at 12, no power twice, at most one of good and evil, the
// multipliers, and a will power no lower than intelligence, ego and the fixed slots.
::testing::AssertionResult IsTalentText(std::string_view text, int highest_intelligence);

}  // namespace hoard::testing

#endif  // HOARD_ARMS_ARMS_TESTING_H_
