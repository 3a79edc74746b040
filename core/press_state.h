#ifndef HOARD_CORE_PRESS_STATE_H_
#define HOARD_CORE_PRESS_STATE_H_

#include <array>
#include <string>
#include <string_view>

#include "core/treasure_types.h"

namespace hoard {

// The most hoards of one treasure type that a press rolls.
inline constexpr int kMaxQuantity = 32767;

// The texts of the window's result fields. Single-line fields start at "0" and the lists
// empty, as the window shows them when the program starts.
struct ResultFields {
  std::string cp_print = "0";
  std::string sp_print = "0";
  std::string ep_print = "0";
  std::string gp_print = "0";
  std::string pp_print = "0";
  std::string total_coins = "0";
  std::string total_coin_value = "0";
  std::string gem_print;
  std::string gem_no = "0";
  std::string gem_value = "0";
  std::string jewelry_print;
  std::string jewelry_no = "0";
  std::string jewelry_value = "0";
  std::string special_print;
  std::string special_no = "0";
  std::string special_value = "0";
  std::string total_value = "0";
  std::string magic_item;
};

// A result field by the name its control carries in the window.
struct ResultFieldName {
  const char* name;
  std::string ResultFields::*text;
  bool multi_line;
};

// Every result field, in the order the window shows them.
inline constexpr std::array<ResultFieldName, 18> kResultFieldNames{{
    {"cpPrint", &ResultFields::cp_print, false},
    {"spPrint", &ResultFields::sp_print, false},
    {"epPrint", &ResultFields::ep_print, false},
    {"gpPrint", &ResultFields::gp_print, false},
    {"ppPrint", &ResultFields::pp_print, false},
    {"TotalCoins", &ResultFields::total_coins, false},
    {"TotalCoinValue", &ResultFields::total_coin_value, false},
    {"gemPrint", &ResultFields::gem_print, true},
    {"gemNo", &ResultFields::gem_no, false},
    {"gemValue", &ResultFields::gem_value, false},
    {"jewelryPrint", &ResultFields::jewelry_print, true},
    {"jewelryNo", &ResultFields::jewelry_no, false},
    {"jewelryValue", &ResultFields::jewelry_value, false},
    {"TotalValue", &ResultFields::total_value, false},
    {"specialPrint", &ResultFields::special_print, true},
    {"specialNo", &ResultFields::special_no, false},
    {"specialValue", &ResultFields::special_value, false},
    {"magicItem", &ResultFields::magic_item, true},
}};

// A kind of coin: its result field, its unit ("cp") and its name ("Copper pieces").
struct CoinKind {
  std::string ResultFields::*amount;
  std::string_view unit;
  std::string_view name;
};

// The coins, copper to platinum, in the order the window shows them.
inline constexpr std::array<CoinKind, 5> kCoinKinds{{
    {&ResultFields::cp_print, "cp", "Copper pieces"},
    {&ResultFields::sp_print, "sp", "Silver pieces"},
    {&ResultFields::ep_print, "ep", "Electrum pieces"},
    {&ResultFields::gp_print, "gp", "Gold pieces"},
    {&ResultFields::pp_print, "pp", "Platinum pieces"},
}};

// What one press reads and writes: the quantities, the title and the two switches it is rolled
// with, and the result fields it writes. The window, hoard-cli and the web page keep the same.
struct PressState {
  // Hoards to roll per treasure type, A (index 0) to V (index 21), each 0 to kMaxQuantity.
  std::array<int, kTreasureTypeCount> quantities{};
  std::string title;
  bool expanded_spells = true;  // "Use expanded spell list"
  bool marvelous_magic = true;  // "Use AC4 - The Book of Marvelous Magic"
  ResultFields results;
};

}  // namespace hoard

#endif  // HOARD_CORE_PRESS_STATE_H_
