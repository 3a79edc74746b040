/*
 * Holds the standard spells of each class and level as compile-time arrays and hands one out as a
 * read-only span. Each array entry takes exactly one roll, its position in the list, so a fair
 * roll gives every spell of a list the same chance. The checks after each array run in the
 * compiler, so a skipped number or a lost reversible entry stops the build. Three tables of spans
 * then put the arrays in level order, and StandardSpellList picks the table by class and the array
 * by level. Nothing is copied or allocated on the way.
 */
#include "spells/standard_lists.h"

#include <array>

#include "dice/range_table.h"
#include "spells/pick_spell.h"

namespace hoard {
namespace {

// Every spell list, standard or expanded, is an array that states its size: the longest expanded
// lists must (clang folds no longer initializer lists into a deduced size), so all are written
// alike. A stated size above the entries leaves empty rows that CoversDie refuses; one below
// them does not compile.

// Magic-user lists. Level 6 holds 12 spells and is rolled on a d12, each spell once.
constexpr std::array<SpellEntry, 13> kMagicUser1{{
    Plain(1, "Analyze"),
    Plain(2, "Charm Person"),
    Shared(3, "Detect Magic", "Detect Magic(M)"),
    Plain(4, "Floating Disc"),
    Plain(5, "Hold Portal"),
    Reversible(6, "Light*", "Light(M)", "Darkness(M)"),
    Plain(7, "Magic Missile"),
    Shared(8, "Protection from Evil", "Protection from Evil(M)"),
    Plain(9, "Read Languages"),
    Plain(10, "Read Magic"),
    Plain(11, "Shield"),
    Plain(12, "Sleep"),
    Plain(13, "Ventriloquism"),
}};
// The two checks catch different slips. A missing or repeated high breaks the cover of 1 to 13,
// while turning the reversible entry into a plain one keeps the cover and is caught only by the
// count. A roll of 6 falls above 5 and up to 6, so it finds "Light*", which is stored as
// "Light(M)" or "Darkness(M)".
static_assert(CoversDie(kMagicUser1, 13) && ReversibleCount(kMagicUser1) == 1);

// The class mark of a reversible spell is typed by hand into both storing texts. "Continual
// Light(M)" needs it because the third cleric list has the same spell, while "ESP" and "Mindmask"
// stand on no other list here and go without.
constexpr std::array<SpellEntry, 13> kMagicUser2{{
    Reversible(1, "Continual Light*", "Continual Light(M)", "Continual Darkness(M)"),
    Shared(2, "Detect Evil", "Detect Evil(M)"),
    Plain(3, "Detect Invisible"),
    Plain(4, "Entangle"),
    Reversible(5, "ESP*", "ESP", "Mindmask"),
    Plain(6, "Invisibility"),
    Plain(7, "Knock"),
    Plain(8, "Levitate"),
    Shared(9, "Locate Object", "Locate Object(M)"),
    Plain(10, "Mirror Image"),
    Plain(11, "Phantasmal Force"),
    Plain(12, "Web"),
    Plain(13, "Wizard Lock"),
}};
// The count of 2 stands for rolls 1 and 5; adding or dropping a reversed form means changing this
// number too.
static_assert(CoversDie(kMagicUser2, 13) && ReversibleCount(kMagicUser2) == 2);

// "Hold Person" is also on the second cleric list, so both of its storing texts are marked, the
// reversed one included. "Haste" and "Slow" are found here only and stay unmarked.
constexpr std::array<SpellEntry, 13> kMagicUser3{{
    Plain(1, "Clairvoyance"),
    Plain(2, "Create Air"),
    Shared(3, "Dispel Magic", "Dispel Magic(M)"),
    Plain(4, "Fireball"),
    Plain(5, "Fly"),
    Reversible(6, "Haste*", "Haste", "Slow"),
    Reversible(7, "Hold Person*", "Hold Person(M)", "Free Person(M)"),
    Plain(8, "Infravision"),
    Plain(9, "Invisibility 10' Radius"),
    Plain(10, "Lightning Bolt"),
    Shared(11, "Protection from Evil 10' Radius", "Protection from Evil 10' Radius(M)"),
    Plain(12, "Protection from Normal Missiles"),
    Plain(13, "Water Breathing"),
}};
static_assert(CoversDie(kMagicUser3, 13) && ReversibleCount(kMagicUser3) == 2);

// Rolls 5 and 11 are the reversible ones. Only "Remove Curse" has a cleric counterpart, at cleric
// level 3, so only its two storing texts end in "(M)".
constexpr std::array<SpellEntry, 13> kMagicUser4{{
    Plain(1, "Charm Monster"),
    Plain(2, "Clothform"),
    Plain(3, "Confusion"),
    Plain(4, "Dimension Door"),
    Reversible(5, "Growth of Plants*", "Growth of Plants", "Shrink Plants"),
    Plain(6, "Hallucinatory Terrain"),
    Plain(7, "Ice Storm/Wall of Ice"),
    Plain(8, "Massmorph"),
    Plain(9, "Polymorph Other"),
    Plain(10, "Polymorph Self"),
    Reversible(11, "Remove Curse*", "Remove Curse(M)", "Curse(M)"),
    Plain(12, "Wall of Fire"),
    Plain(13, "Wizard Eye"),
}};
static_assert(CoversDie(kMagicUser4, 13) && ReversibleCount(kMagicUser4) == 2);

// "Dissolve" is marked but its reverse "Harden" is not: the fifth druid list has "Dissolve" too,
// yet no list here has another "Harden". The mark is decided for each text, not for each entry.
constexpr std::array<SpellEntry, 13> kMagicUser5{{
    Shared(1, "Animate Dead", "Animate Dead(M)"),
    Plain(2, "Cloudkill"),
    Plain(3, "Conjure Elemental"),
    Plain(4, "Contact Other Plane"),
    Reversible(5, "Dissolve*", "Dissolve(M)", "Harden"),
    Plain(6, "Feeblemind"),
    Reversible(7, "Hold Monster*", "Hold Monster", "Free Monster"),
    Plain(8, "Magic Jar"),
    Plain(9, "Passwall"),
    Plain(10, "Telekinesis"),
    Plain(11, "Teleport"),
    Plain(12, "Wall of Stone"),
    Plain(13, "Woodform"),
}};
static_assert(CoversDie(kMagicUser5, 13) && ReversibleCount(kMagicUser5) == 2);

// "Weather Control" is shared with the seventh druid list. The scroll text is the same in both,
// and the storing text alone tells which class the spell came from.
constexpr std::array<SpellEntry, 12> kMagicUser6{{
    Plain(1, "Anti-Magic Shell"),
    Plain(2, "Death Spell"),
    Plain(3, "Disintegrate"),
    Reversible(4, "Geas*", "Geas", "Remove Geas"),
    Plain(5, "Invisible Stalker"),
    Shared(6, "Lower Water", "Lower Water(M)"),
    Plain(7, "Move Earth"),
    Plain(8, "Projected Image"),
    Reversible(9, "Stone To Flesh*", "Stone to Flesh", "Flesh to Stone"),
    Plain(10, "Stoneform"),
    Plain(11, "Wall of Iron"),
    Shared(12, "Weather Control", "Weather Control(M)"),
}};
// The die here is 12, not 13. The array size, the last high and this number have to change
// together when a spell is added or removed.
static_assert(CoversDie(kMagicUser6, 12) && ReversibleCount(kMagicUser6) == 2);

constexpr std::array<SpellEntry, 13> kMagicUser7{{
    Plain(1, "Charm Plant"),
    Plain(2, "Create Normal Monsters"),
    Plain(3, "Delayed Blast Fireball"),
    Plain(4, "Ironform"),
    Plain(5, "Lore"),
    Reversible(6, "Magic Door*", "Magic Door", "Magic Lock"),
    Reversible(7, "Mass Invisibility*", "Mass Invisibility", "Appear"),
    Plain(8, "Power Word Stun"),
    Plain(9, "Reverse Gravity"),
    Plain(10, "Statue"),
    Plain(11, "Summon Object"),
    Plain(12, "Sword"),
    Plain(13, "Teleport Any Object"),
}};
static_assert(CoversDie(kMagicUser7, 13) && ReversibleCount(kMagicUser7) == 2);

// "Travel" sits at level 8 here and at level 7 for clerics, so a shared spell need not have the
// same level in both classes.
constexpr std::array<SpellEntry, 13> kMagicUser8{{
    Plain(1, "Clone"),
    Plain(2, "Create Magical Monsters"),
    Plain(3, "Dance"),
    Plain(4, "Explosive Cloud"),
    Plain(5, "Force Field"),
    Reversible(6, "Mass Charm*", "Mass Charm", "Remove Charm"),
    Reversible(7, "Mind Barrier*", "Mind Barrier", "Open Mind"),
    Plain(8, "Permanence"),
    Plain(9, "Polymorph Any Object"),
    Plain(10, "Power Word Blind"),
    Plain(11, "Steelform"),
    Plain(12, "Symbol"),
    Shared(13, "Travel", "Travel(M)"),
}};
static_assert(CoversDie(kMagicUser8, 13) && ReversibleCount(kMagicUser8) == 2);

// This list also has only 12 entries, so a roll of 13 would lie above its last high and match no
// entry.
constexpr std::array<SpellEntry, 12> kMagicUser9{{
    Plain(1, "Contingency"),
    Plain(2, "Create Any Monster"),
    Reversible(3, "Gate*", "Gate", "Close Gate"),
    Plain(4, "Heal"),
    Plain(5, "Immunity"),
    Plain(6, "Maze"),
    Plain(7, "Meteor Swarm"),
    Plain(8, "Power Word Kill"),
    Plain(9, "Prismatic Wall"),
    Plain(10, "Shapechange"),
    Shared(11, "Survival", "Survival(M)"),
    Plain(12, "Timestop"),
}};
// Roll 3, "Gate*", is the single reversible entry that the count of 1 stands for.
static_assert(CoversDie(kMagicUser9, 12) && ReversibleCount(kMagicUser9) == 1);

// Cleric lists. Level 7 holds 6 spells and is rolled on a d6, each spell once.
constexpr std::array<SpellEntry, 8> kCleric1{{
    Reversible(1, "Cure Light Wounds*", "Cure Light Wounds", "Cause Light Wounds"),
    Plain(2, "Detect Evil"),
    Shared(3, "Detect Magic", "Detect Magic(C)"),
    Reversible(4, "Light*", "Light(C)", "Darkness(C)"),
    Shared(5, "Protection from Evil", "Protection from Evil(C)"),
    Plain(6, "Purify Food and Water"),
    Reversible(7, "Remove Fear*", "Remove Fear", "Cause Fear"),
    Plain(8, "Resist Cold"),
}};
static_assert(CoversDie(kCleric1, 8) && ReversibleCount(kCleric1) == 3);

// Roll 3 is the cleric side of "Hold Person", marked "(C)" in both directions so that a stored
// copy stays distinct from the magic-user one.
constexpr std::array<SpellEntry, 8> kCleric2{{
    Reversible(1, "Bless*", "Bless", "Blight"),
    Plain(2, "Find Traps"),
    Reversible(3, "Hold Person*", "Hold Person(C)", "Free Person(C)"),
    Reversible(4, "Know Alignment*", "Know Alignment", "Confuse Alignemnt"),
    Plain(5, "Resist Fire"),
    Plain(6, "Silence 15' Radius"),
    Plain(7, "Snake Charm"),
    Plain(8, "Speak With Animals"),
}};
static_assert(CoversDie(kCleric2, 8) && ReversibleCount(kCleric2) == 3);

// "Continual Light" and "Remove Curse" are on magic-user lists as well and carry "(C)" in both
// storing texts; "Cure Disease" is not and has none.
constexpr std::array<SpellEntry, 8> kCleric3{{
    Reversible(1, "Continual Light*", "Continual Light(C)", "Continual Darkness(C)"),
    Plain(2, "Cure Blindness"),
    Reversible(3, "Cure Disease*", "Cure Disease", "Cause Disease"),
    Plain(4, "Growth of Animal"),
    Shared(5, "Locate Object", "Locate Object(C)"),
    Reversible(6, "Remove Curse*", "Remove Curse(C)", "Curse(C)"),
    Plain(7, "Speak with the Dead"),
    Plain(8, "Striking"),
}};
static_assert(CoversDie(kCleric3, 8) && ReversibleCount(kCleric3) == 3);

// The three shared entries, at rolls 1, 4 and 6, have magic-user twins at levels 5, 3 and 3. Being
// Shared rather than Reversible, they leave the reversed text empty.
constexpr std::array<SpellEntry, 8> kCleric4{{
    Shared(1, "Animate Dead", "Animate Dead(C)"),
    Plain(2, "Create Water"),
    Reversible(3, "Cure Serious Wounds*", "Cure Serious Wounds", "Cause Serious Wounds"),
    Shared(4, "Dispel Magic", "Dispel Magic(C)"),
    Reversible(5, "Neutralize Poison*", "Neutralize Poison", "Create Poison"),
    Shared(6, "Protection from Evil 10' Radius", "Protection from Evil 10' Radius(C)"),
    Plain(7, "Speak with Plants"),
    Plain(8, "Sticks to Snakes"),
}};
static_assert(CoversDie(kCleric4, 8) && ReversibleCount(kCleric4) == 2);

// No name here occurs on another standard list, so neither marks nor shared entries are needed.
constexpr std::array<SpellEntry, 8> kCleric5{{
    Plain(1, "Commune"),
    Plain(2, "Create Food"),
    Reversible(3, "Cure Critical Wounds*", "Cure Critical Wounds", "Cause Critical Wounds"),
    Plain(4, "Dispel Evil"),
    Plain(5, "Insect Plague"),
    Reversible(6, "Quest*", "Quest", "Remove Quest"),
    Reversible(7, "Raise Dead*", "Raise Dead", "Finger of Death"),
    Plain(8, "Truesight"),
}};
static_assert(CoversDie(kCleric5, 8) && ReversibleCount(kCleric5) == 3);

constexpr std::array<SpellEntry, 8> kCleric6{{
    Plain(1, "Aerial Servant"),
    Plain(2, "Animate Objects"),
    Reversible(3, "Barrier*", "Barrier", "Remove Barrier"),
    Plain(4, "Create Normal Animals"),
    Plain(5, "Cureall"),
    Plain(6, "Find the Path"),
    Reversible(7, "Speak with Monsters*", "Speak with Monsters", "Babble"),
    Plain(8, "Word of Recall"),
}};
static_assert(CoversDie(kCleric6, 8) && ReversibleCount(kCleric6) == 2);

// With six entries, each spell has one chance in six, against one in eight at the lower cleric
// levels.
constexpr std::array<SpellEntry, 6> kCleric7{{
    Plain(1, "Earthquake"),
    Plain(2, "Holy Word"),
    Reversible(3, "Raise Dead Fully*", "Raise Dead Fully", "Obliterate"),
    Reversible(4, "Restore*", "Restore", "Life Drain"),
    Shared(5, "Travel", "Travel(C)"),
    Plain(6, "Wizardry"),
}};
static_assert(CoversDie(kCleric7, 6) && ReversibleCount(kCleric7) == 2);

// Druid lists: four spells a level, none of them reversible.
constexpr std::array<SpellEntry, 4> kDruid1{{
    Plain(1, "Detect Danger"),
    Plain(2, "Faerie Fire"),
    Plain(3, "Locate"),
    Plain(4, "Predict Weather"),
}};
// Only the die is checked for the druid lists, with no reversible count beside it.
static_assert(CoversDie(kDruid1, 4));

// All four entries are plain, so a spell reads the same on a scroll and in a ring.
constexpr std::array<SpellEntry, 4> kDruid2{{
    Plain(1, "Heat Metal"),
    Plain(2, "Obscure"),
    Plain(3, "Produce Fire"),
    Plain(4, "Warp Wood"),
}};
static_assert(CoversDie(kDruid2, 4));

constexpr std::array<SpellEntry, 4> kDruid3{{
    Plain(1, "Call Lightning"),
    Plain(2, "Hold Animal"),
    Plain(3, "Protection from Poison"),
    Plain(4, "Water Breathing"),
}};
static_assert(CoversDie(kDruid3, 4));

constexpr std::array<SpellEntry, 4> kDruid4{{
    Plain(1, "Control Temperature 10' Radius"),
    Plain(2, "Plant Door"),
    Plain(3, "Protection from Lightning"),
    Plain(4, "Summon Animals"),
}};
static_assert(CoversDie(kDruid4, 4));

// "Dissolve" is Shared here but Reversible on the fifth magic-user list. The druid scroll text
// therefore has no "*", and there is just one storing text.
constexpr std::array<SpellEntry, 4> kDruid5{{
    Plain(1, "Anti-Plant Shell"),
    Plain(2, "Control Winds"),
    Shared(3, "Dissolve", "Dissolve(D)"),
    Plain(4, "Pass Plant"),
}};
static_assert(CoversDie(kDruid5, 4));

constexpr std::array<SpellEntry, 4> kDruid6{{
    Plain(1, "Anti-Animal Shell"),
    Plain(2, "Summon Weather"),
    Plain(3, "Transport Through Plants"),
    Plain(4, "Turn Wood"),
}};
static_assert(CoversDie(kDruid6, 4));

constexpr std::array<SpellEntry, 4> kDruid7{{
    Plain(1, "Creeping Doom"),
    Plain(2, "Metal to Wood"),
    Plain(3, "Summon Elemental"),
    Shared(4, "Weather Control", "Weather Control(D)"),
}};
static_assert(CoversDie(kDruid7, 4));

// Indexed by level - 1.
constexpr std::array<std::span<const SpellEntry>, 9> kMagicUserLists{
    kMagicUser1, kMagicUser2, kMagicUser3, kMagicUser4, kMagicUser5,
    kMagicUser6, kMagicUser7, kMagicUser8, kMagicUser9,
};
// Arrays of different sizes are different types; as spans, the six lists of 8 and the one of 6 fit
// in one table. The spans point into arrays with static storage, so they stay valid for the whole
// run.
constexpr std::array<std::span<const SpellEntry>, 7> kClericLists{
    kCleric1, kCleric2, kCleric3, kCleric4, kCleric5, kCleric6, kCleric7,
};
constexpr std::array<std::span<const SpellEntry>, 7> kDruidLists{
    kDruid1, kDruid2, kDruid3, kDruid4, kDruid5, kDruid6, kDruid7,
};
// These three checks tie each table to the highest level a caller may ask for, so a valid level
// gives an index inside the table.
static_assert(kMagicUserLists.size() == MaxSpellLevel(SpellClass::kMagicUser));
static_assert(kClericLists.size() == MaxSpellLevel(SpellClass::kCleric));
static_assert(kDruidLists.size() == MaxSpellLevel(SpellClass::kDruid));

}  // namespace

// The returned span refers to the constant arrays above, so a caller may keep it without owning
// anything.
std::span<const SpellEntry> StandardSpellList(SpellClass spell_class, int level) {
  // The level is not checked. Level 7 of the clerics gives index 6 and so kCleric7, but level 0
  // would wrap to the largest std::size_t, far outside the table.
  const auto index = static_cast<std::size_t>(level - 1);
  // Without a default label, compilers that check switches over enums can point out a class added
  // later but not handled here.
  switch (spell_class) {
    case SpellClass::kMagicUser:
      return kMagicUserLists[index];
    case SpellClass::kCleric:
      return kClericLists[index];
    case SpellClass::kDruid:
      // Leaving the switch, rather than returning here, lets the last return serve the druids and
      // gives every path a value.
      break;
  }
  return kDruidLists[index];
}

}  // namespace hoard
