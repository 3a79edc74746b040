/*
 * Holds the first-level druid list as a constant table and hands it out as a span. Entries stand
 * in rising order of the highest roll they cover, each starting one above the entry before, so a
 * spell's weight is the gap between two highs. "Detect Snares and Pits", for instance, follows 18
 * and ends at 24, which gives it six rolls.
 */
#include <array>
#include <span>

#include "dice/range_table.h"
#include "spells/expanded/expanded_lists.h"
#include "spells/spell_entry.h"

namespace hoard::expanded {
namespace {

// The druid spells of the first level, rolled on a d101.
constexpr std::array<SpellEntry, 32> kDruid1{{
    Plain(1, "Animal Friendship"),
    Plain(3, "Calm Animals"),
    Plain(4, "Ceremony"),
    Plain(9, "Detect Animals or Plants"),
    Plain(10, "Detect Balance"),
    Plain(14, "Detect Danger"),
    Shared(18, "Detect Magic", "Detect Magic(D)"),
    Plain(24, "Detect Snares and Pits"),
    Plain(28, "Endure Elements"),
    Shared(33, "Entangle", "Entangle(D)"),
    Shared(37, "Faerie Fire", "Faerie Fire(D)"),
    Plain(41, "Hide from Animals"),
    Plain(43, "Invisibility to Animals"),
    Plain(44, "Know Direction"),
    Plain(49, "Lay of the Land"),
    Plain(51, "Locate Animals or Plants"),
    Plain(53, "Longstrider"),
    Plain(55, "Magic Fang"),
    Plain(59, "Mark Trail"),
    Plain(61, "Obscuring Mist"),
    Shared(62, "Pass Without Trace", "Pass Without Trace(D)"),
    Plain(63, "Precipitation"),
    Plain(68, "Predict Weather"),
    Plain(72, "Produce Flame"),
    Plain(77, "Purify Water"),
    Plain(81, "Resist Cold"),
    Plain(82, "Shillelagh"),
    Plain(86, "Speak with Animals"),
    Plain(90, "Summon Nature's Ally I"),
    Plain(94, "Thornwhip"),
    Plain(96, "Weather Sense"),
    Plain(101, "Wind Whisper"),
}};
static_assert(CoversDie(kDruid1, 101));
// Adding a spell means raising this count and the array's own size together.
static_assert(kDruid1.size() == 32);
static_assert(ReversibleCount(kDruid1) == 0);

}  // namespace

// The span points at static storage, so it stays valid for the whole run.
std::span<const SpellEntry> Druid1() { return kDruid1; }

}  // namespace hoard::expanded
