#include "items/potions.h"

#include <array>
#include <string_view>

#include "dice/range_table.h"
#include "items/item_row.h"
#include "items/name_pieces.h"
#include "text/number_forms.h"

namespace hoard {
namespace {

constexpr std::string_view kLeadIn = "Potion of ";
constexpr std::string_view kDelusionMark = ", Delusion";

constexpr std::array<TextRow, 4> kAntidoteStrengths{{
    {4, "3 HD"},
    {7, "7 HD"},
    {9, "15 HD"},
    {10, "all poisons"},
}};
static_assert(CoversDie(kAntidoteStrengths, 10));

constexpr std::array<TextRow, 5> kDefenseBonuses{{
    {3, "+1"},
    {5, "+2"},
    {7, "+3"},
    {9, "+4"},
    {10, "+5"},
}};
static_assert(CoversDie(kDefenseBonuses, 10));

constexpr std::array<TextRow, 6> kDragonColours{{
    {5, "White"},
    {10, "Black"},
    {14, "Green"},
    {17, "Blue"},
    {19, "Red"},
    {20, "Gold"},
}};
static_assert(CoversDie(kDragonColours, 20));

constexpr std::array<TextRow, 4> kElements{{
    {1, "Air"},
    {2, "Earth"},
    {3, "Fire"},
    {4, "Water"},
}};
static_assert(CoversDie(kElements, 4));

constexpr std::array<TextRow, 8> kGiantKinds{{
    {5, "Hill"},
    {10, "Stone"},
    {14, "Frost"},
    {16, "Fire"},
    {17, "Mountain"},
    {18, "Sea"},
    {19, "Cloud"},
    {20, "Storm"},
}};
static_assert(CoversDie(kGiantKinds, 20));

constexpr PieceTable kAntidote{kAntidoteStrengths, Place::kBehind};
constexpr PieceTable kDefense{kDefenseBonuses, Place::kBehind};
constexpr PieceTable kDragon{kDragonColours, Place::kFront};
constexpr PieceTable kElement{kElements, Place::kFront};
constexpr PieceTable kGiant{kGiantKinds, Place::kFront};

struct PotionRow {
  int high;
  std::string_view name;               // carries the blanks that join it to its prefix or suffix
  const PieceTable* pieces = nullptr;  // null when the potion rolls no sub-table
  bool delusion = false;               // marks the potion and rolls again
};

constexpr std::array<PotionRow, 46> kPotions{{
    {2, "Agility"},
    {3, "Animal Control"},
    {6, "Antidote, ", &kAntidote},
    {8, "Blending"},
    {10, "Bug Repelling"},
    {12, "Clairaudiance"},
    {14, "Clairvoyance"},
    {16, "Climbing"},
    {18, "Defense ", &kDefense},
    {22, {}, nullptr, true},
    {24, "Diminution"},
    {25, " Dragon Control", &kDragon},
    {27, "Dreamspeach"},
    {28, "Elasticity"},
    {30, " Elemental Form", &kElement},
    {32, "ESP"},
    {33, "Ethereality"},
    {36, "Fire Resistance"},
    {39, "Flying"},
    {41, "Fortitude"},
    {42, "Freedom"},
    {45, "Gaseous Form"},
    {46, " Giant Control", &kGiant},
    {49, "Giant Strength"},
    {51, "Growth"},
    {57, "Healing"},
    {60, "Heroism"},
    {61, "Human Control"},
    {64, "Invisibility"},
    {66, "Invulnerability"},
    {68, "Levitation"},
    {70, "Longevity"},
    {71, "Luck"},
    {72, "Merging"},
    {74, "Plant Control"},
    {77, "Poison"},
    {80, "Polymorph Self"},
    {82, "Sight"},
    {84, "Speech"},
    {88, "Speed"},
    {90, "Strength"},
    {93, "Super Healing"},
    {96, "Swimming"},
    {97, "Treasure Finding"},
    {98, "Undead Control"},
    {100, "Water Breathing"},
}};
static_assert(CoversDie(kPotions, 100));
constexpr auto kPotionOfRoll = RowsByRoll<100>(kPotions);

// Rolls d100 on the potion table, finding the row in one step: a large press rolls it over a
// hundred thousand times.
template <typename AnyDice>
const PotionRow& RollPotionRow(AnyDice& dice) {
  return kPotions[kPotionOfRoll[static_cast<std::size_t>(dice.D100())]];
}

// Writes the name of one potion over text, whose room serves again.
template <typename AnyDice>
void RollPotion(AnyDice& dice, std::string& text) {
  std::string_view mark;
  const PotionRow* potion = &RollPotionRow(dice);
  while (potion->delusion) {
    mark = kDelusionMark;
    potion = &RollPotionRow(dice);
  }
  std::string_view prefix;
  std::string_view suffix;
  if (potion->pieces != nullptr) {
    const std::string_view piece = RollOn(dice, potion->pieces->rows).text;
    (potion->pieces->place == Place::kFront ? prefix : suffix) = piece;
  }
  JoinInto(text, {kLeadIn, prefix, potion->name, suffix, mark});
}

template <typename AnyDice>
void RollAll(AnyDice& dice, std::span<std::string> items) {
  for (std::string& item : items) RollPotion(dice, item);
}

}  // namespace

void RollPotions(Dice& dice, std::span<std::string> items) { RollAll(dice, items); }

void RollPotions(RandomDice& dice, std::span<std::string> items) {
  RollLocally(dice, [&](RandomDice& local) { RollAll(local, items); });
}

}  // namespace hoard
