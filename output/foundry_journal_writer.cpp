#include <cstdint>
#include <string>
#include <string_view>

#include "output/press_command.h"
#include "output/sections.h"
#include "output/writers.h"
#include "text/block_writer.h"
#include "text/escapes.h"

namespace hoard::output {
namespace {

// Foundry's document ids: 16 letters and digits.
constexpr std::size_t kIdLength = 16;
constexpr std::string_view kIdAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Spreads every bit of x over the whole word (splitmix64's finalizer).
std::uint64_t Mixed(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

// The id of a document of the press: the same seed gives the same ids, the entry and its page
// different ones.
std::string DocumentId(std::uint64_t seed, std::uint64_t document) {
  std::string id;
  std::uint64_t bits = Mixed(seed ^ Mixed(document));
  for (std::size_t i = 0; i < kIdLength; ++i) {
    if (i == kIdLength / 2) bits = Mixed(bits);  // 8 letters use 48 of the 64 bits
    id.push_back(kIdAlphabet[bits % kIdAlphabet.size()]);
    bits /= kIdAlphabet.size();
  }
  return id;
}

// HTML written into a JSON string: every piece, markup or text, is escaped for JSON.
struct JsonStringContent {
  BlockWriter& out;
  void Append(std::string_view text) { AppendJsonEscaped(out, text); }
};

// Appends text as HTML element content: & < > " ' as character references. The JSON string it
// goes into replaces ill-formed UTF-8 by U+FFFD; cut only at these ASCII bytes, which no
// ill-formed sequence holds, every piece gets the replacements of the whole text.
void AppendHtmlEscaped(JsonStringContent& out, std::string_view text) {
  std::size_t run = 0;  // start of the bytes not yet appended
  for (std::size_t at = 0; at < text.size(); ++at) {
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

void AppendCell(JsonStringContent& html, std::string_view tag, std::string_view text) {
  html.Append("<");
  html.Append(tag);
  html.Append(">");
  AppendHtmlEscaped(html, text);
  html.Append("</");
  html.Append(tag);
  html.Append(">");
}

void AppendRow(JsonStringContent& html, std::string_view name, std::string_view count,
               std::string_view value) {
  html.Append("<tr>");
  AppendCell(html, "td", name);
  AppendCell(html, "td", count);
  AppendCell(html, "td", value);
  html.Append("</tr>");
}

void AppendSection(JsonStringContent& html, std::string_view heading, std::string_view list) {
  AppendCell(html, "h2", heading);
  bool empty = true;
  ForEachListLine(list, [&](std::string_view line) {
    html.Append(empty ? "<ul><li>" : "<li>");
    AppendHtmlEscaped(html, line);
    html.Append("</li>");
    empty = false;
  });
  html.Append(empty ? "<p>None.</p>" : "</ul>");
}

// The page's HTML: the table of coins and totals, then a section per list.
void AppendContent(JsonStringContent& html, const ResultFields& fields) {
  html.Append(
      "<table><thead><tr><th>Treasure</th><th>Count</th><th>Value (gp)</th></tr></thead><tbody>");
  ForEachTableRow(fields, [&html](std::string_view name, std::string_view count,
                                  std::string_view value) { AppendRow(html, name, count, value); });
  html.Append("</tbody></table>");
  ForEachListSection(fields, [&html](std::string_view heading, std::string_view list) {
    AppendSection(html, heading, list);
  });
}

}  // namespace

void WriteFoundryJournal(const Press& press, std::ostream& out, SeedOrigin origin) {
  const std::string_view name = DocumentName(press.state.title);
  BlockWriter writer(out);
  writer.Append("{\n  \"_id\": ");
  AppendJsonString(writer, DocumentId(press.seed, 0));
  writer.Append(",\n  \"name\": ");
  AppendJsonString(writer, name);
  writer.Append(",\n  \"pages\": [\n    {\n      \"_id\": ");
  AppendJsonString(writer, DocumentId(press.seed, 1));
  writer.Append(",\n      \"name\": ");
  AppendJsonString(writer, name);
  writer.Append(
      ",\n      \"type\": \"text\",\n      \"title\": {\n        \"show\": true,\n        "
      "\"level\": 1\n      },\n      \"text\": {\n        \"format\": 1,\n        \"content\": \"");
  JsonStringContent html{writer};
  AppendContent(html, press.state.results);
  if (origin == SeedOrigin::kDrawn) AppendCell(html, "p", SeedAndCommand(press));
  writer.Append(
      "\"\n      },\n      \"sort\": 0,\n      \"ownership\": {\n        \"default\": -1\n      "
      "},\n      \"flags\": {}\n    }\n  ],\n  \"categories\": [],\n  \"folder\": null,\n  "
      "\"sort\": 0,\n  \"ownership\": {\n    \"default\": 0\n  },\n  \"flags\": {}\n}\n");
  writer.Flush();
}

}  // namespace hoard::output
