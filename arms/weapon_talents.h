#ifndef HOARD_ARMS_WEAPON_TALENTS_H_
#define HOARD_ARMS_WEAPON_TALENTS_H_

#include <string>

#include "dice/dice.h"

namespace hoard {

// The lowest intelligence roll that makes a weapon intelligent.
inline constexpr int kIntelligentRoll = 80;

// What the intelligence roll of weapons other than swords (launchers included) is lowered by,
// so that they reach intelligence 7 to 9 only.
inline constexpr int kLesserIntelligenceLowering = 6;

// Rolls the talents of an intelligent weapon whose intelligence roll is intelligence_roll:
// languages (intelligence 10 and up), alignment d20, ego d12, the detection powers, then the
// extraordinary powers. Returns the talent text, which begins with ": INT" and is appended to
// the weapon's text as it stands:
//   ": INT 9, AL Lawful, Ego 10, Will Power 20, Detect Gems, Find Traps, Healing x12"
// REQUIRES: kIntelligentRoll <= intelligence_roll <= 100
std::string RollWeaponTalents(Dice& dice, int intelligence_roll);

// Rolls a weapon's intelligence roll, d100 less lowering, and returns the talent text when the
// result is kIntelligentRoll or more, empty text when the weapon is not intelligent.
std::string RollIntelligence(Dice& dice, int lowering);

}  // namespace hoard

#endif  // HOARD_ARMS_WEAPON_TALENTS_H_
