/*
 * Holds a fixed table of cleric spells and hands it out as a read-only view. Each row starts with
 * the highest roll that gives it, so its share of the die is the distance from the bound above.
 * Plain rows have one name, Shared rows add the same name marked (C), and Reversible rows have a
 * starred label and the names of two opposite forms. Compile-time checks guard the table.
 */
#include <array>
#include <span>

#include "dice/range_table.h"
#include "spells/expanded/expanded_lists.h"
#include "spells/spell_entry.h"

namespace hoard::expanded {
namespace {

// The cleric spells of the first level, rolled on a d176.
constexpr std::array<SpellEntry, 64> kCleric1{{
    Plain(5, "Analyze Balance"),
    Shared(7, "Animal Friendship", "Animal Friendship(C)"),
    Plain(12, "Anti-Vermin Barrier"),
    Plain(13, "Bane"),
    Reversible(15, "Bless Water*", "Bless Water", "Curse Water"),
    Plain(20, "Bless Weapon"),
    Plain(25, "Blessed Watchfulness"),
    Plain(26, "Call Upon Faith"),
    Plain(28, "Calm Animals"),
    Plain(30, "Ceremony"),
    Plain(34, "Combine"),
    Plain(38, "Command"),
    Shared(39, "Comprehend Languages", "Comprehend Languages(C)"),
    Plain(44, "Counsel"),
    Plain(46, "Courage"),
    Reversible(51, "Cure Light Wounds*", "Cure Light Wounds", "Cause Light Wounds(C)"),
    Reversible(52, "Cure Minor Wounds*", "Cure Minor Wounds", "Cause Minor Wounds"),
    Plain(53, "Deathwatch"),
    Plain(54, "Detect Balance"),
    Plain(55, "Detect Chaos"),
    Reversible(60, "Detect Evil*", "Detect Evil(C)", "Detect Good(C)"),
    Plain(61, "Detect Law"),
    Shared(66, "Detect Magic", "Detect Magic(C)"),
    Shared(70, "Detect Poison", "Detect Poison(C)"),
    Plain(71, "Detect Snares and Pits"),
    Shared(76, "Detect Undead", "Detect Undead(C)"),
    Shared(77, "Dispel Fatigue", "Dispel Fatigue(C)"),
    Plain(78, "Divine Favor"),
    Plain(80, "Doom"),
    Plain(81, "Emotion Read"),
    Plain(82, "Endure Cold"),
    Plain(84, "Endure Heat"),
    Plain(85, "Entropic Shield"),
    Shared(89, "Faerie Fire", "Faerie Fire(C)"),
    Plain(90, "Firelight"),
    Plain(92, "Hide from Undead"),
    Plain(93, "Invisibility to Animals"),
    Plain(98, "Invisibility to Undead"),
    Plain(102, "Know Direction"),
    Reversible(107, "Light*", "Light(C)", "Darkness(C)"),
    Plain(109, "Locate Animals or Plants"),
    Plain(113, "Log of Everburning"),
    Plain(114, "Magic Stone"),
    Shared(116, "Magic Weapon", "Magic Weapon(C)"),
    Shared(121, "Obscuring Mist", "Obscuring Mist(C)"),
    Plain(126, "Orison"),
    Shared(130, "Pass Without Trace", "Pass Without Trace(C)"),
    Plain(131, "Penetrate Disguise"),
    Plain(132, "Personal Reading"),
    Plain(137, "Portent"),
    Shared(138, "Precipitation", "Precipitation(C)"),
    Shared(143, "Protection from Chaos", "Protection from Chaos(C)"),
    Reversible(147, "Protection from Evil*", "Protection from Evil(C)", "Protection from Good(C)"),
    Reversible(151, "Purify Food and Water*", "Purify Food and Water", "Putrefy Food and Water"),
    Reversible(155, "Remove Fear*", "Remove Fear", "Cause Fear"),
    Shared(159, "Resist Cold", "Resist Cold(C)"),
    Plain(160, "Resist Heat"),
    Plain(164, "Sanctuary"),
    Plain(165, "Shield of Faith"),
    Plain(167, "Shillelagh"),
    Plain(169, "Summon Monster I"),
    Plain(170, "Thought Capture"),
    Plain(172, "Weighty Chest"),
    Plain(176, "Wither Vermin"),
}};
// Bounds are cumulative: Courage ends at 46 and Cure Light Wounds* at 51, so the latter takes 47
// to 51, five rolls in 176. Widening one row moves each bound after it and the die size here.
static_assert(CoversDie(kCleric1, 176));
// A new row needs the 64 raised both in the array type and here.
static_assert(kCleric1.size() == 64);
// The mark (C) belongs to a form, not to the row: Cure Light Wounds has it on the reversed form
// alone, Light* on both, and Remove Fear* on neither.
static_assert(ReversibleCount(kCleric1) == 8);

}  // namespace

// The span points into a constexpr array with static storage, so nothing is copied and the view
// stays valid for the whole run.
std::span<const SpellEntry> Cleric1() { return kCleric1; }

}  // namespace hoard::expanded
