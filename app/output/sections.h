#ifndef HOARD_APP_OUTPUT_SECTIONS_H_
#define HOARD_APP_OUTPUT_SECTIONS_H_

#include <array>
#include <string>
#include <string_view>

#include "app/form_state.h"
#include "dice/number_forms.h"

namespace hoard::output {

// The parts of a press that the documents for people show, in the window's order: the coins
// with their totals, then per kind of valuables its list and its count and value, the grand
// total between jewelry and specials, and the magic items.

struct CoinRow {
  std::string ResultFields::*amount;
  std::string_view unit;  // "cp"
  std::string_view name;  // "Copper pieces"
};

inline constexpr std::array<CoinRow, 5> kCoinRows{{
    {&ResultFields::cp_print, "cp", "Copper pieces"},
    {&ResultFields::sp_print, "sp", "Silver pieces"},
    {&ResultFields::ep_print, "ep", "Electrum pieces"},
    {&ResultFields::gp_print, "gp", "Gold pieces"},
    {&ResultFields::pp_print, "pp", "Platinum pieces"},
}};

struct ValuablesSection {
  std::string_view heading;  // the window's caption, without its colon
  std::string_view noun;     // what the count counts, in the plural
  std::string ResultFields::*list;
  std::string ResultFields::*count;
  std::string ResultFields::*value;
};

inline constexpr ValuablesSection kGems{"Gems", "gems", &ResultFields::gem_print,
                                        &ResultFields::gem_no, &ResultFields::gem_value};
inline constexpr ValuablesSection kJewelry{"Jewelry", "pieces of jewelry",
                                           &ResultFields::jewelry_print, &ResultFields::jewelry_no,
                                           &ResultFields::jewelry_value};
inline constexpr ValuablesSection kSpecials{"Specials", "special items",
                                            &ResultFields::special_print, &ResultFields::special_no,
                                            &ResultFields::special_value};
inline constexpr std::array<ValuablesSection, 3> kValuables{kGems, kJewelry, kSpecials};

inline constexpr std::string_view kMagicItemsHeading = "Magic Items";
inline constexpr std::string_view kUntitled = "Treasure";  // a document's name without a title

// A number field as people read it: a total without value (empty text) reads 0.
inline std::string_view Shown(const std::string& field) {
  return field.empty() ? std::string_view("0") : std::string_view(field);
}

// Calls line(text) for every line of a list field that is not empty, in order.
template <typename LineFunction>
void ForEachListLine(std::string_view list, LineFunction&& line) {
  while (!list.empty()) {
    const std::size_t end = list.find(kLineBreak);
    const std::string_view text = list.substr(0, end);
    if (!text.empty()) line(text);
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + kLineBreak.size());
  }
}

}  // namespace hoard::output

#endif  // HOARD_APP_OUTPUT_SECTIONS_H_
