#ifndef HOARD_OUTPUT_FOUNDRY_H_
#define HOARD_OUTPUT_FOUNDRY_H_

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/press.h"
#include "core/press_records.h"
#include "core/press_state.h"
#include "core/shares.h"
#include "output/writers.h"
#include "text/block_writer.h"

namespace hoard::output {

// What the Foundry VTT documents share: their ids and their HTML inside JSON strings.

// Foundry's document ids: 16 letters and digits.
constexpr std::size_t kIdLength = 16;

// Appends the id of document number document of the press rolled from seed as a JSON string:
// 16 letters and digits, as Foundry's ids are; the same seed and number give the same id,
// other numbers other ids.
void AppendDocumentId(BlockWriter& out, std::uint64_t seed, std::uint64_t document);
// Puts the same id's kIdLength letters, without quotes, at to.
void PutDocumentId(char* to, std::uint64_t seed, std::uint64_t document);

// HTML written into a JSON string: every piece, markup or text, is escaped for JSON.
struct JsonStringContent {
  BlockWriter& out;
  void Append(std::string_view text);
};

// Appends text as HTML element content: & < > " ' as character references. The JSON string it
// goes into replaces ill-formed UTF-8 by U+FFFD.
void AppendHtmlEscaped(JsonStringContent& html, std::string_view text);

// Appends the HTML of a journal page of fields: the table of coins and totals, then a section
// per list.
void AppendJournalContent(JsonStringContent& html, const ResultFields& fields);

// Appends the HTML of the journal page of a split of the hoard of records, whose names are
// in fields: the table of the shares and the leftover, the notes, a section per share of its
// valuables (none when they were sold) and the magic items, which are in no share.
void AppendSplitJournalContent(JsonStringContent& html, const ResultFields& fields,
                               const PressRecords& records, const SplitToWrite& to_write);

// A journal entry written page by page: its start (id and name from the press), its pages,
// its end.
void AppendJournalStart(BlockWriter& out, const Press& press);

// A text page of a journal entry: its number (from 0) among the entry's pages, which with the
// seed makes its id, its name, a note shown above the press's table and a closing paragraph
// below its lists (each none when empty).
struct JournalPage {
  std::uint64_t seed;
  std::uint64_t number;
  std::string_view name;
  std::string_view note;
  std::string_view closing;
};
void AppendJournalPage(BlockWriter& out, const JournalPage& page, const ResultFields& fields);
// A text page whose HTML content writes.
void AppendJournalPageWith(BlockWriter& out, const JournalPage& page,
                           const std::function<void(JsonStringContent&)>& content);

void AppendJournalEnd(BlockWriter& out);

}  // namespace hoard::output

#endif  // HOARD_OUTPUT_FOUNDRY_H_
