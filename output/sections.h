#ifndef HOARD_OUTPUT_SECTIONS_H_
#define HOARD_OUTPUT_SECTIONS_H_

#include <array>
#include <string>
#include <string_view>

#include "core/press_state.h"
#include "text/lines.h"

namespace hoard::output {

// The parts of a press that the documents for people show, in the window's order: the coins
// with their totals, then per kind of valuables its list and its count and value, the grand
// total between jewelry and specials, and the magic items.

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

// The name a document gives the press: its title, or kUntitled when the title is empty or
// blank (a heading or a name of only white space would read as none).
inline std::string_view DocumentName(const std::string& title) {
  if (title.find_first_not_of(" \t\n\v\f\r") == std::string::npos) return kUntitled;
  return title;
}

// A number field as people read it: a total without value (empty text) reads 0.
inline std::string_view Shown(const std::string& field) {
  return field.empty() ? std::string_view("0") : std::string_view(field);
}

// Calls row(name, count, value) for every row of the table of coins and totals, in order: each
// kind of coin (without value), the coins' total, each kind of valuables, the grand total
// (without count).
template <typename RowFunction>
void ForEachTableRow(const ResultFields& fields, RowFunction&& row) {
  for (const CoinKind& coin : kCoinKinds) row(coin.name, Shown(fields.*coin.amount), "");
  row("Coins", Shown(fields.total_coins), Shown(fields.total_coin_value));
  for (const ValuablesSection& section : kValuables) {
    row(section.heading, Shown(fields.*section.count), Shown(fields.*section.value));
  }
  row("Total value", "", Shown(fields.total_value));
}

// Calls section(heading, list) for every list field after the table, in order: each kind of
// valuables, then the magic items.
template <typename SectionFunction>
void ForEachListSection(const ResultFields& fields, SectionFunction&& section) {
  for (const ValuablesSection& valuables : kValuables) {
    section(valuables.heading, fields.*valuables.list);
  }
  section(kMagicItemsHeading, fields.magic_item);
}

// Calls line(text) for every line of a list field that is not empty, in order.
template <typename LineFunction>
void ForEachListLine(std::string_view list, LineFunction&& line) {
  ForEachLine(list, [&line](std::string_view text) {
    if (!text.empty()) line(text);
  });
}

}  // namespace hoard::output

#endif  // HOARD_OUTPUT_SECTIONS_H_
