#ifndef HOARD_CORE_LISTING_H_
#define HOARD_CORE_LISTING_H_

#include <optional>
#include <string>
#include <vector>

#include "core/listed_press.h"
#include "core/press_records.h"
#include "core/press_state.h"

namespace hoard {

// Merges equal texts (same characters, same case) into the first of them, which becomes the
// count, "x " and the text ("3x Potion of Healing"); the later ones become empty. Every text
// that then begins with a blank loses that one blank.
void MergeEqualItems(std::vector<std::string>& items);

// The gold-piece value of coin totals: cp / 100 + sp / 10 + ep / 2 + gp + pp × 5, in single
// precision like the totals themselves.
float CoinValue(const RollTotals& totals);

// The grand total: the coin value as its field shows it plus whole gold pieces, written in
// full with a fraction only where the coin value has one.
std::string TotalValueText(float coin_value, std::int64_t valuables);

// Appends the lines of part, the whole or a part of a list, to text: of gems or jewelry
// ("Star Opal = 2000 gold pieces") or of special treasures ("Statuette = 700 gold pieces,
// encumbrance 35 cn"). A line break comes before every line but the first of text, so a list
// appended part by part reads as the whole list appended at once.
void AppendValueLines(std::string& text, const ValuableList& part);
void AppendSpecialLines(std::string& text, const ValuableList& part);

// Appends the lines of part for valuables of kind (special treasures as AppendSpecialLines,
// gems and jewelry as AppendValueLines) and, given records, the record of each line, named
// without the blanks its name begins with.
void AppendValuableLines(std::string& text, const ValuableList& part, ItemKind kind,
                         std::vector<ItemRecord>* records);

// The records as the fields show them, for a press that kept none (read back from a press
// file, or whose fields were edited): each list line read back by its form (name, count,
// value, encumbrance; a line of another form is a name alone), magic items without a
// category, and the coins as their fields show them, rounded past 2^24.
PressRecords RecordsOfFields(const ResultFields& fields);

// Writes every result field from the press's totals, listed valuables and magic items, and,
// given records, the press's records: its exact coins, the records the valuables were listed
// with and one record per magic item line (named without its count and the blanks after it).
void WriteResultFields(ListedPress press, ResultFields& fields, PressRecords* records = nullptr);

}  // namespace hoard

#endif  // HOARD_CORE_LISTING_H_
