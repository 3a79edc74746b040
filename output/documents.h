#ifndef HOARD_OUTPUT_DOCUMENTS_H_
#define HOARD_OUTPUT_DOCUMENTS_H_

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "core/press.h"
#include "core/press_records.h"
#include "core/press_state.h"
#include "core/shares.h"
#include "output/writers.h"
#include "text/block_writer.h"

namespace hoard::output {

// The pieces of the documents that the writers of a whole press and the writers of its hoards
// one by one share, each appended to a block writer.

// A whole number in full, and hundredths of a gold piece as gold pieces with a fraction only
// where they have one ("1320", "0.07", "12.5"): JSON numbers and the CSV's cells alike.
void AppendWholeNumber(BlockWriter& out, std::int64_t number);
void AppendGoldPieces(BlockWriter& out, std::int64_t cents);
std::string GoldPiecesText(std::int64_t cents);

// The text for people of WriteText, and the line of the title it begins with (none without a
// title).
void AppendText(BlockWriter& out, const Press& press);
void AppendTitleLine(BlockWriter& out, const Press& press);

// The Markdown of WriteMarkdown after its heading: the table, then a section per list with
// headings of level (2: "##").
void AppendMarkdownBody(BlockWriter& out, const ResultFields& fields, int level);

// The keys of a press file that say what the press was asked for, each on a line of its own
// after indent: "seed", "quantities", "switches" and "title", separated by commas and line
// breaks, laid out as nlohmann::json's dump(2) lays them out at that depth.
void AppendPressRequest(BlockWriter& out, const Press& press, std::string_view indent);

// The records a writer reads: the press's own, or, for a press that kept none, those its
// fields show (RecordsOfFields), made into read_back.
const PressRecords& RecordsToWrite(const Press& press, std::optional<PressRecords>& read_back);

// A stream's bytes gathered in a string (a std::ostringstream shows its text without a copy only
// from C++20's view(), which the web build's library lacks).
struct TextSink : std::streambuf {
  std::string text;
  std::streamsize xsputn(const char* bytes, std::streamsize count) override;
  int_type overflow(int_type c) override;
};

// Texts written once each, by a number of their own, and copied after: what is written for a
// number must then depend on nothing but the number.
class WrittenOnce {
 public:
  WrittenOnce() = default;
  WrittenOnce(const WrittenOnce&) = delete;
  WrittenOnce& operator=(const WrittenOnce&) = delete;
  ~WrittenOnce() = default;

  // Appends what write(writer) writes for number, copied where it was written before.
  template <typename Write>
  void Append(BlockWriter& out, std::size_t number, Write&& write) {
    if (number >= spans_.size()) spans_.resize(number + 1);
    Span& span = spans_[number];
    if (span.length == 0) {
      span.offset = kept_.text.size();
      write(writer_);
      writer_.Flush();
      span.length = kept_.text.size() - span.offset;
    }
    out.Append(std::string_view(kept_.text).substr(span.offset, span.length));
  }

 private:
  struct Span {
    std::size_t offset = 0;
    std::size_t length = 0;  // 0 while not written
  };

  std::vector<Span> spans_;  // by number
  TextSink kept_;            // every text written so far, to copy the texts from
  std::ostream kept_stream_{&kept_};
  BlockWriter writer_{kept_stream_};
};

// The written items of the valuables of a press, each line of a list (ItemRecord::line) written
// once and copied after: the 1.8 million gems of a large press have a few thousand different
// lines. What is written of a record must then depend on nothing but its line.
class WrittenLines {
 public:
  // Appends what write(writer, record) writes for the record at of list, copied where a record
  // of its line was written before.
  template <typename Write>
  void Append(BlockWriter& out, const ValuableRecords& list, std::size_t at, Write&& write) {
    const std::uint32_t line = list.LineOf(at);
    if (line == ItemRecord::kNoLine) return write(out, list[at]);
    if (&list != list_) {
      list_ = &list;
      lines_ = &lines_of_lists_[&list];
    }
    lines_->Append(out, line, [&](BlockWriter& writer) { write(writer, list[at]); });
  }

 private:
  std::map<const ValuableRecords*, WrittenOnce> lines_of_lists_;
  const ValuableRecords* list_ = nullptr;  // the list of lines_
  WrittenOnce* lines_ = nullptr;
};

// What a writer of items appends to to for the items of a press numbered from first to before
// end (ForEachItem), given lines of its own.
using ItemsWriter =
    std::function<void(BlockWriter& to, WrittenLines& lines, std::size_t first, std::size_t end)>;

// Appends what write appends for all count items of a press, in order. What it appends must
// depend on nothing but the items: those of a large press are written in chunks on spare
// threads, each with lines of its own, while this thread hands on the chunks before them (or
// where no thread can be started, all at once here).
void AppendItemsInChunks(BlockWriter& out, std::size_t count, const ItemsWriter& write);

// The items document of WriteItems (without its final line break), each line after the first
// indented by indent more; with a split, its keys "shares" and "leftover" end it.
void AppendItemsDocument(BlockWriter& out, const Press& press, std::string_view indent,
                         const SplitToWrite& split = {});

// The sections of a split of the hoard of records, whose names are in fields: for people (as
// WriteText writes it after the press), as Markdown with headings of level and more, and as
// the keys "shares" and "leftover" of the items document, each line after indent, without
// the comma and line break that end the last.
void AppendSplitText(BlockWriter& out, const ResultFields& fields, const PressRecords& records,
                     const SplitToWrite& split);
void AppendSplitMarkdown(BlockWriter& out, const ResultFields& fields, const PressRecords& records,
                         const SplitToWrite& split, int level);
void AppendSplitKeys(BlockWriter& out, const ResultFields& fields, const PressRecords& records,
                     const SplitToWrite& split, std::string_view indent);

// The CSV of WriteCsv: its header row, and the rows of a press, each row led by a column
// naming its hoard where hoard is given.
void AppendCsvHeader(BlockWriter& out, bool with_hoard);
void AppendCsvRows(BlockWriter& out, const Press& press, std::optional<std::string_view> hoard);

// The CSV of a split alone: a header, a row per share, then the leftover's.
void AppendSplitCsv(BlockWriter& out, const HoardSplit& split);

}  // namespace hoard::output

#endif  // HOARD_OUTPUT_DOCUMENTS_H_
