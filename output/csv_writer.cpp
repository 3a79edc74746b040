#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "output/documents.h"
#include "output/split_sections.h"
#include "output/writers.h"
#include "text/block_writer.h"
#include "text/escapes.h"

namespace hoard::output {
namespace {

// RFC 4180: rows end with CR LF, and a field holding a comma, a quote or a line break is
// quoted, its quotes doubled.
constexpr std::string_view kRowEnd = "\r\n";

// What a byte asks of the field it is in: quotes around it (a comma, a quote, a line break),
// and a look at it as the field is copied (a quote, doubled; a byte of a multi-byte sequence).
constexpr unsigned kQuotes = 1;
constexpr unsigned kLook = 2;

constexpr std::array<unsigned char, 256> CsvBytes() {
  std::array<unsigned char, 256> bytes{};
  for (const char c : {',', '\r', '\n'}) bytes[static_cast<unsigned char>(c)] = kQuotes;
  bytes['"'] = kQuotes | kLook;
  for (std::size_t c = 0x80; c < bytes.size(); ++c) bytes[c] = kLook;
  return bytes;
}

constexpr std::array<unsigned char, 256> kCsvBytes = CsvBytes();

// Appends text as one field, UTF-8 with each ill-formed sequence replaced by U+FFFD.
void AppendField(BlockWriter& out, std::string_view text) {
  unsigned asks = 0;  // what any of its bytes asks, in one pass without a branch
  for (const char c : text) asks |= kCsvBytes[static_cast<unsigned char>(c)];
  const bool quoted = (asks & kQuotes) != 0;
  if (quoted) out.Append('"');
  if ((asks & kLook) == 0) {
    out.Append(text);
  } else {
    std::size_t run = 0;  // start of the bytes not yet appended
    for (std::size_t at = 0; at < text.size();) {
      const unsigned char c = static_cast<unsigned char>(text[at]);
      if (c < 0x80) {
        ++at;
        if (c != '"') continue;
        out.Append(text.substr(run, at - run));
        out.Append('"');
        run = at;
        continue;
      }
      at = PassUtf8Piece(out, text, at, run);
    }
    out.Append(text.substr(run));
  }
  if (quoted) out.Append('"');
}

void StartRow(BlockWriter& out, std::optional<std::string_view> hoard) {
  if (!hoard) return;
  AppendField(out, *hoard);
  out.Append(',');
}

}  // namespace

void AppendCsvHeader(BlockWriter& out, bool with_hoard) {
  if (with_hoard) out.Append("hoard,");
  out.Append("kind,category,name,count,value_gp,weight_cn");
  out.Append(kRowEnd);
}

void AppendCsvRows(BlockWriter& out, const Press& press, std::optional<std::string_view> hoard) {
  std::optional<PressRecords> read_back;
  const PressRecords& records = RecordsToWrite(press, read_back);
  for (std::size_t coin = 0; coin < kCoinKinds.size(); ++coin) {
    StartRow(out, hoard);
    out.Append("coin,,");
    AppendField(out, kCoinKinds[coin].name);
    out.Append(',');
    AppendWholeNumber(out, records.coins[coin]);
    out.Append(',');
    AppendGoldPieces(out, records.coins[coin] * kCoinCents[coin]);
    out.Append(',');
    AppendWholeNumber(out, records.coins[coin]);  // a coin weighs 1 cn
    out.Append(kRowEnd);
  }
  const ResultFields& fields = press.state.results;
  const auto append_row = [&fields](BlockWriter& to, const ItemRecord& record) {
    to.Append(ItemKindName(record.kind));
    to.Append(',');
    to.Append(MagicCategoryName(record.category));  // empty for valuables
    to.Append(',');
    AppendField(to, NameOf(fields, record));
    to.Append(',');
    AppendWholeNumber(to, record.count);
    to.Append(',');
    if (record.kind != ItemKind::kMagic) {
      AppendWholeNumber(to, record.value);
      to.Append(',');
      AppendWholeNumber(to, record.weight_cn);
    } else {
      to.Append(',');
    }
    to.Append(kRowEnd);
  };
  AppendItemsInChunks(
      out, ItemCount(records),
      [&](BlockWriter& to, WrittenLines& lines, std::size_t first, std::size_t end) {
        ForEachItem(
            records, first, end,
            [&](const ValuableRecords& list, std::size_t at) {
              StartRow(to, hoard);
              lines.Append(to, list, at, append_row);
            },
            [&](const ItemRecord& magic) {
              StartRow(to, hoard);
              append_row(to, magic);
            });
      });
}

void AppendSplitCsv(BlockWriter& out, const HoardSplit& split) {
  out.Append(
      "kind,name,portion,cp,sp,ep,gp,pp,valuables,valuables_gp,value_gp,experience,weight_cn");
  out.Append(kRowEnd);
  const std::vector<SplitRow> rows = SplitRows(split);
  for (const SplitRow& row : rows) {
    out.Append(&row == &rows.back() ? "leftover" : "share");
    for (const std::string& cell : row) {
      out.Append(',');
      AppendField(out, cell);
    }
    out.Append(kRowEnd);
  }
}

void WriteCsv(const Press& press, std::ostream& out) {
  BlockWriter writer(out);
  AppendCsvHeader(writer, false);
  AppendCsvRows(writer, press, std::nullopt);
  writer.Flush();
}

}  // namespace hoard::output
