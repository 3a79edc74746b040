#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "output/documents.h"
#include "output/foundry.h"
#include "output/press_command.h"
#include "output/sections.h"
#include "output/split_sections.h"
#include "output/writers.h"
#include "text/block_writer.h"
#include "text/escapes.h"

namespace hoard::output {
namespace {

constexpr std::string_view kIdAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Spreads every bit of x over the whole word (splitmix64's finalizer).
std::uint64_t Mixed(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

// Two letters of an id as one digit in the base of the alphabet squared: its low letter
// first.
constexpr std::uint64_t kPairBase = kIdAlphabet.size() * kIdAlphabet.size();
constexpr std::array<std::array<char, 2>, kPairBase> kLetterPairs = [] {
  std::array<std::array<char, 2>, kPairBase> pairs{};
  for (std::size_t pair = 0; pair < pairs.size(); ++pair) {
    pairs[pair] = {kIdAlphabet[pair % kIdAlphabet.size()], kIdAlphabet[pair / kIdAlphabet.size()]};
  }
  return pairs;
}();

constexpr std::uint64_t PowerOfPairBase(std::size_t exponent) {
  std::uint64_t power = 1;
  for (std::size_t i = 0; i < exponent; ++i) power *= kPairBase;
  return power;
}

// Writes the lowest digits of bits in the alphabet's base, lowest first, as letters at to, two
// for each of kPairs, and returns what is left of bits above them: each quotient by a power of
// the base a division by a constant of its own, so that they are worked out side by side.
template <std::size_t... kPairs>
std::uint64_t PutLetters(std::uint64_t bits, char* to, std::index_sequence<kPairs...> /*pairs*/) {
  const std::array<std::uint64_t, sizeof...(kPairs) + 1> quotients{
      bits / PowerOfPairBase(kPairs)..., bits / PowerOfPairBase(sizeof...(kPairs))};
  (std::memcpy(
       to + 2 * kPairs,
       kLetterPairs[static_cast<std::size_t>(quotients[kPairs] - quotients[kPairs + 1] * kPairBase)]
           .data(),
       2),
   ...);
  return quotients.back();
}

}  // namespace

void PutDocumentId(char* to, std::uint64_t seed, std::uint64_t document) {
  // 8 letters use 48 of the 64 bits; the rest are mixed again for the other 8.
  const std::uint64_t rest =
      PutLetters(Mixed(seed ^ Mixed(document)), to, std::make_index_sequence<kIdLength / 4>());
  PutLetters(Mixed(rest), to + kIdLength / 2, std::make_index_sequence<kIdLength / 4>());
}

void AppendDocumentId(BlockWriter& out, std::uint64_t seed, std::uint64_t document) {
  char* const id = out.RoomFor(kIdLength + 2).begin;
  id[0] = '"';
  PutDocumentId(id + 1, seed, document);
  id[kIdLength + 1] = '"';
  out.Filled(id + kIdLength + 2);
}

void JsonStringContent::Append(std::string_view text) { AppendJsonEscaped(out, text); }

namespace {

// Where the first byte at or after at stands that HTML writes as a character reference
// (& < > " '), or text.size(): sixteen bytes at a time, the last sixteen of the text at once.
std::size_t NextHtmlReference(std::string_view text, std::size_t at) {
#if defined(__SSE2__)
  const auto references = [](const char* bytes) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    const auto is = [v](char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); };
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(
        _mm_or_si128(_mm_or_si128(is('&'), is('<')), _mm_or_si128(is('>'), is('"'))), is('\''))));
  };
  constexpr std::size_t kChunk = sizeof(__m128i);
  for (; at + kChunk <= text.size(); at += kChunk) {
    if (const unsigned found = references(text.data() + at); found != 0) {
      return at + static_cast<std::size_t>(std::countr_zero(found));
    }
  }
  if (at < text.size() && text.size() >= kChunk) {
    const std::size_t start = text.size() - kChunk;  // before at: those bytes are passed
    const unsigned found = references(text.data() + start) >> (at - start);
    return found == 0 ? text.size() : at + static_cast<std::size_t>(std::countr_zero(found));
  }
#endif
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '&' || c == '<' || c == '>' || c == '"' || c == '\'') return at;
  }
  return at;
}

}  // namespace

// Cut only at these ASCII bytes, which no ill-formed sequence holds, every piece gets the
// replacements of the whole text.
void AppendHtmlEscaped(JsonStringContent& out, std::string_view text) {
  std::size_t run = 0;  // start of the bytes not yet appended
  for (std::size_t at = 0; (at = NextHtmlReference(text, at)) < text.size(); ++at) {
    std::string_view reference;
    switch (text[at]) {
      case '&':
        reference = "&amp;";
        break;
      case '<':
        reference = "&lt;";
        break;
      case '>':
        reference = "&gt;";
        break;
      case '"':
        reference = "&quot;";
        break;
      case '\'':
        reference = "&#39;";
        break;
      default:
        continue;
    }
    out.Append(text.substr(run, at - run));
    out.Append(reference);
    run = at + 1;
  }
  out.Append(text.substr(run));
}

namespace {

void AppendCell(JsonStringContent& html, std::string_view tag, std::string_view text) {
  html.Append("<");
  html.Append(tag);
  html.Append(">");
  AppendHtmlEscaped(html, text);
  html.Append("</");
  html.Append(tag);
  html.Append(">");
}

template <typename Cells>
void AppendRow(JsonStringContent& html, std::string_view tag, const Cells& cells) {
  html.Append("<tr>");
  for (const auto& cell : cells) AppendCell(html, tag, cell);
  html.Append("</tr>");
}

// A section: its heading, then an item for every line that lines hands to the function it is
// given, or "None." for none.
template <typename LinesFunction>
void AppendSection(JsonStringContent& html, std::string_view heading, LinesFunction&& lines) {
  AppendCell(html, "h2", heading);
  bool empty = true;
  lines([&](std::string_view line) {
    html.Append(empty ? "<ul><li>" : "<li>");
    AppendHtmlEscaped(html, line);
    html.Append("</li>");
    empty = false;
  });
  html.Append(empty ? "<p>None.</p>" : "</ul>");
}

void AppendListSection(JsonStringContent& html, std::string_view heading, std::string_view list) {
  AppendSection(html, heading, [list](const auto& item) { ForEachListLine(list, item); });
}

}  // namespace

void AppendJournalContent(JsonStringContent& html, const ResultFields& fields) {
  html.Append(
      "<table><thead><tr><th>Treasure</th><th>Count</th><th>Value (gp)</th></tr></thead><tbody>");
  ForEachTableRow(fields,
                  [&html](std::string_view name, std::string_view count, std::string_view value) {
                    AppendRow(html, "td", std::array<std::string_view, 3>{name, count, value});
                  });
  html.Append("</tbody></table>");
  ForEachListSection(fields, [&html](std::string_view heading, std::string_view list) {
    AppendListSection(html, heading, list);
  });
}

void AppendSplitJournalContent(JsonStringContent& html, const ResultFields& fields,
                               const PressRecords& records, const SplitToWrite& to_write) {
  const HoardSplit& split = to_write.get();
  html.Append("<table><thead>");
  AppendRow(html, "th", kSplitColumns);
  html.Append("</thead><tbody>");
  for (const SplitRow& row : SplitRows(split)) AppendRow(html, "td", row);
  html.Append("</tbody></table>");
  for (const std::string& note : SplitNotes(split)) AppendCell(html, "p", note);
  if (!split.options.sell_valuables) {  // sold, they are in no share
    const auto& groups = to_write.Groups(fields, records);
    for (std::size_t share = 0; share < split.parts.size(); ++share) {
      AppendSection(html, std::string(kValuablesOf) + split.parts[share].share.name,
                    [&](const auto& item) {
                      for (const ValuableGroup& group : groups[share]) item(GroupLine(group));
                    });
    }
  }
  AppendListSection(html, kMagicItemsInNoShare, fields.magic_item);
}

// The sort keys of Foundry's documents step by this, as its own do.
constexpr std::uint64_t kSortStep = 100000;

void AppendJournalStart(BlockWriter& out, const Press& press) {
  out.Append("{\n  \"_id\": ");
  AppendDocumentId(out, press.seed, 0);
  out.Append(",\n  \"name\": ");
  AppendJsonString(out, DocumentName(press.state.title));
  out.Append(",\n  \"pages\": [");
}

void AppendJournalPageWith(BlockWriter& out, const JournalPage& page,
                           const std::function<void(JsonStringContent&)>& content) {
  out.Append(page.number == 0 ? "\n    {\n      \"_id\": " : ",\n    {\n      \"_id\": ");
  AppendDocumentId(out, page.seed, page.number + 1);
  out.Append(",\n      \"name\": ");
  AppendJsonString(out, page.name);
  out.Append(
      ",\n      \"type\": \"text\",\n      \"title\": {\n        \"show\": true,\n        "
      "\"level\": 1\n      },\n      \"text\": {\n        \"format\": 1,\n        \"content\": \"");
  JsonStringContent html{out};
  if (!page.note.empty()) {
    html.Append("<p>");
    AppendHtmlEscaped(html, page.note);
    html.Append("</p>");
  }
  content(html);
  if (!page.closing.empty()) {
    html.Append("<p>");
    AppendHtmlEscaped(html, page.closing);
    html.Append("</p>");
  }
  out.Append("\"\n      },\n      \"sort\": ");
  out.Append(std::to_string(page.number * kSortStep));
  out.Append(
      ",\n      \"ownership\": {\n        \"default\": -1\n      },\n      \"flags\": {}\n    }");
}

void AppendJournalPage(BlockWriter& out, const JournalPage& page, const ResultFields& fields) {
  AppendJournalPageWith(out, page,
                        [&fields](JsonStringContent& html) { AppendJournalContent(html, fields); });
}

void AppendJournalEnd(BlockWriter& out) {
  out.Append(
      "\n  ],\n  \"categories\": [],\n  \"folder\": null,\n  \"sort\": 0,\n  \"ownership\": {\n    "
      "\"default\": 0\n  },\n  \"flags\": {}\n}\n");
}

void WriteFoundryJournal(const Press& press, std::ostream& out, SeedOrigin origin,
                         const SplitToWrite& split) {
  BlockWriter writer(out);
  AppendJournalStart(writer, press);
  const std::string closing = origin == SeedOrigin::kDrawn ? SeedAndCommand(press) : "";
  AppendJournalPage(writer, {press.seed, 0, DocumentName(press.state.title), "", closing},
                    press.state.results);
  if (split) {
    std::optional<PressRecords> read_back;
    const PressRecords& records = RecordsToWrite(press, read_back);
    AppendJournalPageWith(writer, {press.seed, 1, kSharesHeading, "", ""},
                          [&](JsonStringContent& html) {
                            AppendSplitJournalContent(html, press.state.results, records, split);
                          });
  }
  AppendJournalEnd(writer);
  writer.Flush();
}

}  // namespace hoard::output
