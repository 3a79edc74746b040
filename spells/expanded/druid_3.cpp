/*
 * Supplies the third-level druid list: a constant table sorted by the top roll of each entry,
 * viewed through the span that Druid3 returns. An entry owns the rolls above its predecessor's
 * high up to its own, so "Quench Fire" gets 65 to 70, the widest range here, and "Woodland
 * Whisper" only 109.
 */
#include <array>
#include <span>

#include "dice/range_table.h"
#include "spells/expanded/expanded_lists.h"
#include "spells/spell_entry.h"

namespace hoard::expanded {
namespace {

// The druid spells of the third level, rolled on a d109.
constexpr std::array<SpellEntry, 34> kDruid3{{
    Plain(4, "Bark Armor"),
    Shared(9, "Call Lightning", "Call Lightning(D)"),
    Plain(13, "Cloudburst"),
    Plain(14, "Contagion"),
    Shared(19, "Daylight", "Daylight(D)"),
    Plain(23, "Diminish Plants"),
    Plain(25, "Dominate Animal"),
    Plain(29, "Flame Walk"),
    Plain(34, "Forest Veil"),
    Plain(39, "Greater Magic Fang"),
    Plain(43, "Heal Animal"),
    Plain(47, "Hold Animal"),
    Plain(48, "Know Weather"),
    Plain(50, "Meld into Stone"),
    Plain(51, "Mudslide"),
    Shared(52, "Plant Growth", "Plant Growth(D)"),
    Plain(56, "Protection from Energy"),
    Plain(57, "Protection from Fire"),
    Plain(62, "Protection from Poison"),
    Shared(64, "Pyrotechnics", "Pyrotechnics(D)"),
    Plain(70, "Quench Fire"),
    Shared(75, "Sleet Storm", "Sleet Storm(D)"),
    Plain(77, "Snare"),
    Plain(81, "Spike Growth"),
    Plain(82, "Starshine"),
    Shared(86, "Stone Shape", "Stone Shape(D)"),
    Plain(90, "Summon Insects"),
    Plain(92, "Summon Nature's Ally III"),
    Plain(96, "Thornwrack"),
    Plain(98, "Tree"),
    Shared(102, "Water Breathing", "Water Breathing(D)"),
    Plain(106, "Water Walk"),
    Plain(108, "Wind Wall"),
    Plain(109, "Woodland Whisper"),
}};
// To add a spell, either take rolls from a neighbour or raise the later highs, and with them this
// die.
static_assert(CoversDie(kDruid3, 109));
static_assert(kDruid3.size() == 34);
static_assert(ReversibleCount(kDruid3) == 0);

}  // namespace

// The table has internal linkage, so other files reach it through this function.
std::span<const SpellEntry> Druid3() { return kDruid3; }

}  // namespace hoard::expanded
