#ifndef HOARD_OUTPUT_WRITERS_H_
#define HOARD_OUTPUT_WRITERS_H_

#include <array>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>

#include "core/press.h"
#include "core/report.h"

namespace hoard::output {

// The writers of a press, shared by hoard-cli, the window's Save As and the web page. Each
// writes one whole document to out, in blocks, without copying the press's texts.
//
// Failures: a writer throws nothing but std::bad_alloc. When out fails (a full disk, a closed
// pipe) it stays failed and the writer hands it nothing more; the caller flushes out and checks
// its state, and must not pass the document off as written when it failed.
//
// Text: every writer of a document for another program (JSON, Markdown, the Foundry journal
// and actor, the press file, the items document, the CSV) replaces ill-formed UTF-8 by U+FFFD
// (see escapes.h); the text for people and the report lines write the texts' bytes as they
// stand, as the window shows and prints them.

// The formats a press is written in.
enum class Format {
  kText,            // for people: the window's captions and units, in the window's order
  kJson,            // one JSON object from each result field's name to its exact text
  kReport,          // the lines the printed report holds
  kMarkdown,        // GitHub-flavoured Markdown for notes applications
  kFoundryJournal,  // a Foundry VTT journal entry for its "Import Data"
  kPressFile,       // the Hoard press file, which ReadPressFile reads back
  kItems,           // the hoard as data: one JSON document of its coins, totals and items
  kCsv,             // one row per coin kind and per item, for spreadsheets
  kFoundryActor,    // a Foundry VTT actor of the Old-School Essentials system holding the hoard
};

// Whether the seed of a press was given (hoard-cli --seed, a press file, the window's Roll with
// seed) or drawn from the system's entropy. The text for people, the Markdown and the Foundry
// journal of a press whose seed was drawn end with the seed and the hoard-cli command that rolls
// the press again (SeedAndCommand), since nothing else keeps it; with a given seed every
// document is the same bytes as for that seed anywhere.
enum class SeedOrigin { kGiven, kDrawn };

// Every format.
inline constexpr std::array<Format, 9> kFormats{
    Format::kText,           Format::kJson,      Format::kReport, Format::kMarkdown,
    Format::kFoundryJournal, Format::kPressFile, Format::kItems,  Format::kCsv,
    Format::kFoundryActor,
};

// The extension of a file of the format, without the dot: "txt", "json", "md", "hoard.json",
// "csv".
std::string_view ExtensionOf(Format format);

// Whether the format reads the press's records (kItems, kCsv, kFoundryActor): a press to be
// written in it is rolled with Records::kKept. Written from a press without records, such a
// format reads them from the fields as they stand (RecordsOfFields): magic items without
// their categories, coins past 2^24 as their fields round them.
bool NeedsRecords(Format format);

// The press for people:
//   Treasure Name: Dragon's lair             (only when the press has a title)
//   Coins: 9000 cp, 300 sp, 0 ep, 1200 gp, 0 pp
//   There are 10500 coins for a value of 1320 gp
//   Gems:
//     Star Opal = 2000 gold pieces           (each list line indented by two blanks)
//   There are 12 gems with a total value of 3400 gp
//   ... jewelry, the grand total, specials, then "Magic Items:" and one item a line,
// each block followed by an empty line. A number field without value reads 0; empty lines of
// a list are left out. A drawn seed adds an empty line and "Seed 7: hoard-cli --seed 7 H=2".
void WriteText(const Press& press, std::ostream& out, SeedOrigin origin = SeedOrigin::kGiven);

// The result fields as one JSON object, keys in the window's order (cpPrint ... magicItem),
// values their exact texts, laid out as nlohmann::json's dump(2) lays it out, then a line break.
void WriteJson(const Press& press, std::ostream& out);

// The report's print steps (BuildReport) as lines: each step, then a line break, with the line
// breaks inside a step written as "\n".
void WriteReport(const Press& press, const PrintLimits& limits, std::ostream& out);

// The press as GitHub-flavoured Markdown: a heading with the title (or "Treasure"), a table of
// the coins and totals, then a section per list (gems, jewelry, specials, magic items) with a
// bullet per line, or "None."; every line of every list, as no print limits apply. Texts are
// escaped so that they render as they read. A drawn seed adds a last paragraph with the seed
// and the command.
void WriteMarkdown(const Press& press, std::ostream& out, SeedOrigin origin = SeedOrigin::kGiven);

// The press as the JSON of one Foundry VTT JournalEntry (versions 13 and 14), which its
// sidebar's "Import Data" accepts: named after the title (or "Treasure"), with one text page
// whose HTML content holds the same table and sections as the Markdown. The document and page
// ids are drawn from the seed, so the same press gives the same bytes. A drawn seed adds a last
// paragraph with the seed and the command to the page.
void WriteFoundryJournal(const Press& press, std::ostream& out,
                         SeedOrigin origin = SeedOrigin::kGiven);

// The Hoard press file (".hoard.json"): a JSON object with
//   "format": "hoard-press", "version": 1,
//   "seed": the seed as a decimal text (a JSON number loses digits in JavaScript),
//   "quantities": {"A": 0 ... "V": 0}, "switches": {"SpellList": true, "AC4Book": true},
//   "title": the title, "fields": the result fields exactly as WriteJson writes them.
// Laid out as nlohmann::json's dump(2) lays it out, then a line break.
void WritePressFile(const Press& press, std::ostream& out);

// A press file that cannot be read: one sentence naming what is wrong.
struct PressFileError {
  std::string message;
};

// Reads what WritePressFile wrote, whatever the length of its texts. Keys that version 1 does
// not know are passed over; a missing or mistyped key, a key given twice in one object,
// anything but white space after the JSON, a quantity outside 0 to 32767 (-0 is 0) or of a
// type other than A to V, a seed that is not a decimal number of 64 bits or another format or
// version is an error.
std::variant<Press, PressFileError> ReadPressFile(std::string_view document);

// The hoard as data ("hoard-items", version 1, described by output/items.schema.json): the
// seed, quantities, switches and title under the press file's keys, "coins" {"cp" ... "pp"}
// as whole numbers, "totals" {"coinValue", "gemValue", "jewelryValue", "specialValue",
// "totalValue"} as numbers (gold pieces, the sums of the records), and "items": an object
// per line of the lists, each {"kind", "category" (magic items), "name", "count", "value" and
// "weightCn" (valuables)}, one a line.
void WriteItems(const Press& press, std::ostream& out);

// The hoard as RFC 4180 CSV, UTF-8, rows ending in CR LF: the header
// kind,category,name,count,value_gp,weight_cn, then a row per kind of coin ("coin", its name,
// its count, their worth, their weight) and a row per item as WriteItems has them.
void WriteCsv(const Press& press, std::ostream& out);

// The hoard as the JSON of a Foundry VTT Actor of the Old-School Essentials system, for
// "Import Data" on an empty actor (output/foundry_actor.schema.json says which fields and
// which versions): a "character" named after the title (or "Treasure"), an Item Piles loot
// pile, holding every kind of coin as "Gold Coins" and the like, every gem, piece of jewelry
// and special treasure as a treasure item, and every line of every magic item as a weapon,
// armor or item with its count and the item's whole text as its description. Its ids come
// from the seed, so the same press gives the same bytes.
void WriteFoundryActor(const Press& press, std::ostream& out);

// Writes press in format; limits apply to kReport only, origin to the documents for people.
void Write(Format format, const Press& press, const PrintLimits& limits, std::ostream& out,
           SeedOrigin origin = SeedOrigin::kGiven);

// Whether the format writes the hoards of a press one by one (EachHoardWriter): all but the
// report, the press file and the Foundry actor.
bool WritesEachHoard(Format format);

// Writes the hoards of a press one by one, as RollEachHoard (core/each_hoard.h) rolls them,
// in format, as they come: the text with a heading per hoard giving its seed and the command
// that rolls it alone; --json an array of {"seed", "quantities": {"H": 1}, "fields"}; the
// items an array of the hoards' items documents; Markdown and the Foundry journal a section
// or page per hoard; the CSV a first column "hoard" naming each row's hoard. Same failures and
// text as the writers of a whole press:
//   EachHoardWriter writer(format, press, out);   // press: the seed and state asked for
//   RollEachHoard(seed, state, NeedsRecords(format) ? Records::kKept : Records::kNone,
//                 [&writer](const Press& hoard) { writer.Write(hoard); });
//   writer.Finish();
// REQUIRES: WritesEachHoard(format)
class EachHoardWriter {
 public:
  EachHoardWriter(Format format, const Press& press, std::ostream& out);
  EachHoardWriter(const EachHoardWriter&) = delete;
  EachHoardWriter& operator=(const EachHoardWriter&) = delete;
  ~EachHoardWriter();

  // Writes the next hoard of the press.
  void Write(const Press& hoard);

  // Ends the document and hands every byte to out. Call once, after the last hoard.
  void Finish();

  class Form;  // how one format writes its hoards

 private:
  std::int64_t total_;  // hoards of the press
  std::int64_t written_ = 0;
  std::unique_ptr<Form> form_;
};

}  // namespace hoard::output

#endif  // HOARD_OUTPUT_WRITERS_H_
