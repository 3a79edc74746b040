#ifndef HOARD_OUTPUT_SPLIT_SECTIONS_H_
#define HOARD_OUTPUT_SPLIT_SECTIONS_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/press_records.h"
#include "core/press_state.h"
#include "core/shares.h"

namespace hoard::output {

// The parts of a split that its documents show: a table of the shares and the leftover, the
// notes below it, each share's valuables grouped, and the magic items, which are in no share.

inline constexpr std::string_view kSharesHeading = "Shares";
inline constexpr std::string_view kValuablesOf = "Valuables of ";
inline constexpr std::string_view kMagicItemsInNoShare = "Magic items, in no share";

// Valuables of a share with the same kind, name and value.
struct ValuableGroup {
  ItemKind kind;
  // The group's number among the hoard's groups (0, 1 ...), the same in every share that
  // holds some of it: a writer may write its kind, name and value once a number.
  std::uint32_t number;
  std::string_view name;
  std::int64_t value;
  std::int64_t count;
};

// The valuables of each share of split grouped, by share in the split's order, each share's
// groups in the order of their first valuable in the lists; names from fields, the fields
// records were made from. split is as Split made it, or holds some of the parts it made: the
// groups are read from the counts of each share's lines (SharePart::lines), a name looked up
// once a line of the hoard.
std::vector<std::vector<ValuableGroup>> GroupedValuables(const ResultFields& fields,
                                                         const PressRecords& records,
                                                         const HoardSplit& split);

// A group as people read it, in the lists' form: "Onyx = 50 gold pieces", and for more than
// one "3x Onyx = 50 gold pieces each".
std::string GroupLine(const ValuableGroup& group);

// The columns of the table, and its rows: one per share, then the leftover's (its coins, their
// value, the experience lost to rounding, their weight).
inline constexpr std::array<std::string_view, 12> kSplitColumns{
    "Share",     "Portion",        "cp",         "sp",         "ep",         "gp", "pp",
    "Valuables", "Valuables (gp)", "Value (gp)", "Experience", "Weight (cn)"};
using SplitRow = std::array<std::string, kSplitColumns.size()>;
std::vector<SplitRow> SplitRows(const HoardSplit& split);

// The notes below the table, each a sentence: the coins changed (make change), the valuables
// sold (sell valuables), the experience for treasure, the hoard's weight.
std::vector<std::string> SplitNotes(const HoardSplit& split);

// Coins as the text for people writes them: "9000 cp, 300 sp, 0 ep, 1200 gp, 0 pp".
std::string CoinsText(const CoinCounts& coins);

}  // namespace hoard::output

#endif  // HOARD_OUTPUT_SPLIT_SECTIONS_H_
