/*
 * Turns dice rolls into potion names without building text per potion. The first call composes
 * every combination of potion row, sub-table row and delusion mark into one long string and keeps
 * a view of each; after that a roll only works out three indexes and looks the view up. RollPotion
 * draws the d100, repeats it while it hits the delusion row, then draws on the potion's sub-table
 * if it has one. Both public overloads run this same code, so the order of draws is written once.
 */
#include "items/potions.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "dice/range_table.h"
#include "items/item_row.h"
#include "items/name_pieces.h"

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

// A row takes the rolls from one past the previous row's high up to its own high.
struct PotionRow {
  int high;
  std::string_view name;               // carries the blanks that join it to its prefix or suffix
  const PieceTable* pieces = nullptr;  // null when the potion rolls no sub-table
  bool delusion = false;               // marks the potion and rolls again
};

// A name that follows its piece begins with a blank and one that precedes it ends with one:
// "White" + " Dragon Control", "Defense " + "+1". The row for 19 to 22 has no name because
// RollPotion never returns it.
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
// Indexed by the roll itself, from 1 to 100, and gives the position in kPotions: a roll of 25
// gives 11, the dragon row.
constexpr auto kPotionOfRoll = RowsByRoll<100>(kPotions);

// The most rows of a sub-table.
constexpr std::size_t kMostPieces = 8;
// Each potion owns exactly kMostPieces places in the name table. The eight giant kinds fill
// theirs; a ninth row would spill into the places of the next potion, so a longer sub-table needs
// a larger kMostPieces.
static_assert(std::all_of(kPotions.begin(), kPotions.end(), [](const PotionRow& potion) {
  return potion.pieces == nullptr || potion.pieces->rows.size() <= kMostPieces;
}));

// The name of every potion a roll can give, by its row, the row of its sub-table (0 for a
// potion without one) and its delusion mark: a potion's name is only looked up, never
// composed while a press rolls, and stays valid for as long as the program runs.
class PotionNames {
 public:
  PotionNames() {
    std::vector<std::size_t> ends;
    for (const PotionRow& potion : kPotions) {
      for (std::size_t piece = 0; piece < kMostPieces; ++piece) {
        for (const std::string_view mark : {std::string_view(), kDelusionMark}) {
          std::string_view prefix;
          std::string_view suffix;
          // Places past the end of a sub-table, such as 4 to 7 for the four elements, still get a
          // text without a piece. They keep the index arithmetic regular and are never looked up.
          if (potion.pieces != nullptr && piece < potion.pieces->rows.size()) {
            (potion.pieces->place == Place::kFront ? prefix : suffix) =
                potion.pieces->rows[piece].text;
          }
          text_.append(kLeadIn).append(prefix).append(potion.name).append(suffix).append(mark);
          ends.push_back(text_.size());
        }
      }
    }
    // The views are cut only now that text_ has its final length, since an append may move the
    // characters and leave earlier views dangling.
    std::size_t start = 0;
    for (std::size_t i = 0; i < ends.size(); ++i) {
      names_[i] = std::string_view(text_).substr(start, ends[i] - start);
      start = ends[i];
    }
  }

  std::string_view Name(std::size_t row, std::size_t piece, bool delusion) const {
    // Must mirror the loop order of the constructor: row, then piece, then unmarked before marked.
    // Red dragon control as a delusion is row 11, piece 4, so (11 * 8 + 4) * 2 + 1 = 185.
    return names_[(row * kMostPieces + piece) * 2 + (delusion ? 1 : 0)];
  }

 private:
  std::string text_;
  std::array<std::string_view, kPotions.size() * kMostPieces * 2> names_;
};

const PotionNames& Names() {
  // Built on the first call and shared from then on. It must not be copied, as the copy's views
  // would still point into the original's text.
  static const PotionNames names;
  return names;
}

// Rolls one potion and returns its name.
template <typename AnyDice>
std::string_view RollPotion(AnyDice& dice) {
  bool delusion = false;
  std::size_t row = kPotionOfRoll[static_cast<std::size_t>(dice.D100())];
  while (kPotions[row].delusion) {
    delusion = true;
    row = kPotionOfRoll[static_cast<std::size_t>(dice.D100())];
  }
  std::size_t piece = 0;
  if (const PieceTable* pieces = kPotions[row].pieces) {
    // RollOn returns a reference into the sub-table's own rows, so the distance from the first row
    // is the piece's index: a giant roll of 17 gives 4, "Mountain".
    piece = static_cast<std::size_t>(&RollOn(dice, pieces->rows) - pieces->rows.data());
  }
  return Names().Name(row, piece, delusion);
}

template <typename AnyDice>
void RollAll(AnyDice& dice, std::span<std::string_view> names) {
  for (std::string_view& name : names) name = RollPotion(dice);
}

}  // namespace

void RollPotions(Dice& dice, std::span<std::string_view> names) { RollAll(dice, names); }

void RollPotions(RandomDice& dice, std::span<std::string_view> names) {
  RollLocally(dice, [&](RandomDice& local) { RollAll(local, names); });
}

}  // namespace hoard
