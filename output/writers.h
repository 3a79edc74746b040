#ifndef HOARD_OUTPUT_WRITERS_H_
#define HOARD_OUTPUT_WRITERS_H_

#include <array>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/press.h"
#include "core/report.h"
#include "core/shares.h"
#include "output/split_sections.h"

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

// The split of the party's shares that a writer writes with the press (see SplitPress): none,
// one made already, or one that a front end is still making on another thread with the groups
// of its shares' valuables (SplitAndGroupPress), which the writer waits for only where it
// writes them, so that they are made while the press before them is written:
//   SplitToWrite split(std::async(std::launch::async, [&] { return SplitAndGroupPress(...); })
//                          .share());
class SplitToWrite {
 public:
  // The split and the groups of the valuables of its shares (GroupedValuables).
  struct Made {
    HoardSplit split;
    std::vector<std::vector<ValuableGroup>> groups;
  };

  // A split made already, or none (nullptr).
  SplitToWrite(const HoardSplit* made = nullptr) : made_(made) {}  // NOLINT: converts
  explicit SplitToWrite(std::shared_future<Made> making) : making_(std::move(making)) {}

  // Whether there is a split to write.
  explicit operator bool() const { return made_ != nullptr || making_.valid(); }

  // The split, once it is made. REQUIRES: *this
  const HoardSplit& get() const { return made_ != nullptr ? *made_ : making_.get().split; }

  // The groups of the valuables of each share of the split, by share: made with it, or for a
  // split made already grouped when first asked for, from fields and records (those the
  // split was made from). REQUIRES: *this
  const std::vector<std::vector<ValuableGroup>>& Groups(const ResultFields& fields,
                                                        const PressRecords& records) const;

 private:
  const HoardSplit* made_ = nullptr;
  std::shared_future<Made> making_;
  mutable std::optional<std::vector<std::vector<ValuableGroup>>> grouped_;
};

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

// The list limits (RollPressWithListLimits) of a press to be written only in format with print
// limits: for kReport the limits, so that the lists it leaves out are not listed; none for the
// others, which write every list.
std::optional<PrintLimits> ListLimitsOf(Format format, const PrintLimits& limits);

// The press for people:
//   Treasure Name: Dragon's lair             (only when the press has a title)
//   Coins: 9000 cp, 300 sp, 0 ep, 1200 gp, 0 pp
//   There are 10500 coins for a value of 1320 gp
//   Gems:
//     Star Opal = 2000 gold pieces           (each list line indented by two blanks)
//   There are 12 gems with a total value of 3400 gp
//   ... jewelry, the grand total, specials, then "Magic Items:" and one item a line,
// each block followed by an empty line. A number field without value reads 0; empty lines of
// a list are left out. A drawn seed adds, last, an empty line and
// "Seed 7: hoard-cli --seed 7 H=2".
// With a split (of this press, see SplitPress), the shares follow after an empty line:
//   Shares:
//
//   Aldo, portion 1                          (a block per share, each followed by an empty line)
//     Coins: 2250 cp, 75 sp, 0 ep, 300 gp, 0 pp
//     Valuables: 3 with a total value of 2100 gp    ("Valuables: none")
//       Star Opal = 2000 gold pieces         (equal name and value grouped)
//       2x Onyx = 50 gold pieces each
//     Value: 2632.5 gp
//     Experience: 857 points
//     Weight: 2627 cn
//
//   Leftover: 1 cp, 0 sp, 0 ep, 2 gp, 0 pp
//   Changed: 1 pp into 5 gp, 1 sp into 10 cp.   (make change; "Changed: nothing.")
//   Sold: 12 valuables for 3400 gp.              (sell valuables)
//   Experience for treasure: 3431.47 points for the hoard's value, 3427 in the shares, 4.47
//   lost to rounding.                            (one line)
//   The hoard weighs 10563 cn; magic items are not weighed.
//
//   Magic items, in no share:
//     3x Potion of Healing
void WriteText(const Press& press, std::ostream& out, SeedOrigin origin = SeedOrigin::kGiven,
               const SplitToWrite& split = {});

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
// and the command. With a split, a section "## Shares" ends it: a
// table of the shares and the leftover (name, portion, coins by kind, valuables and their
// value, value, experience, weight; the leftover's experience is the points lost to
// rounding), the notes of the text, a section "### Valuables of NAME" per share (none when
// they are sold) and "### Magic items, in no share".
void WriteMarkdown(const Press& press, std::ostream& out, SeedOrigin origin = SeedOrigin::kGiven,
                   const SplitToWrite& split = {});

// The press as the JSON of one Foundry VTT JournalEntry (versions 13 and 14), which its
// sidebar's "Import Data" accepts: named after the title (or "Treasure"), with one text page
// whose HTML content holds the same table and sections as the Markdown. The document and page
// ids are drawn from the seed, so the same press gives the same bytes. A drawn seed adds a last
// paragraph with the seed and the command to the first page. With a split, a second
// page "Shares" holds the Markdown's section of the split as HTML.
void WriteFoundryJournal(const Press& press, std::ostream& out,
                         SeedOrigin origin = SeedOrigin::kGiven, const SplitToWrite& split = {});

// The party a press was shared among, which its press file keeps: the shares and the switches
// of their split.
struct StoredParty {
  std::vector<Share> shares;
  SplitOptions options;
};

// The Hoard press file (".hoard.json"): a JSON object with
//   "format": "hoard-press", "version": 1,
//   "seed": the seed as a decimal text (a JSON number loses digits in JavaScript),
//   "quantities": {"A": 0 ... "V": 0}, "switches": {"SpellList": true, "AC4Book": true},
//   "title": the title, "fields": the result fields exactly as WriteJson writes them.
// With a party, "shares" follows the title: {"party": [{"name": "Aldo", "portion": 1},
// {"name": "Torchbearer", "portion": 0.5}], "makeChange": false, "sellValuables": false}, the
// portions as numbers 0.5 to 10. Laid out as nlohmann::json's dump(2) lays it out, then a line
// break.
void WritePressFile(const Press& press, std::ostream& out, const StoredParty* party = nullptr);

// What a press file holds: the press, and the party when the file keeps one.
struct PressFile {
  Press press;
  std::optional<StoredParty> party;
};

// A press file that cannot be read: one sentence naming what is wrong.
struct PressFileError {
  std::string message;
};

// Reads what WritePressFile wrote, whatever the length of its texts. Keys that version 1 does
// not know are passed over; a missing or mistyped key, a key given twice in one object,
// anything but white space after the JSON, a quantity outside 0 to 32767 (-0 is 0) or of a
// type other than A to V, a seed that is not a decimal number of 64 bits or another format or
// version is an error. A file without "shares" has no party; a "shares" that is malformed, or
// whose party cannot share a hoard (SharesProblem, names trimmed), is an error.
std::variant<PressFile, PressFileError> ReadPressFileAndParty(std::string_view document);

// The press of a press file, for a reader that has no use for its party; the same errors.
std::variant<Press, PressFileError> ReadPressFile(std::string_view document);

// The hoard as data ("hoard-items", version 1, described by output/items.schema.json): the
// seed, quantities, switches and title under the press file's keys, "coins" {"cp" ... "pp"}
// as whole numbers, "totals" {"coinValue", "gemValue", "jewelryValue", "specialValue",
// "totalValue"} as numbers (gold pieces, the sums of the records), and "items": an object
// per line of the lists, each {"kind", "category" (magic items), "name", "count", "value" and
// "weightCn" (valuables)}, one a line. With a split, two keys end it: "shares", an object per
// share, one a line, {"name", "portion" (0.5 to 10), "coins" {"cp" ... "pp"}, "valuables" (an
// object per group of equal kind, name and value, one a line: {"kind", "name", "value",
// "count"}), "valueGp", "experience", "weightCn"}; and "leftover" {"coins", "experience" (the
// points lost to rounding, to the hundredth)}.
void WriteItems(const Press& press, std::ostream& out, const SplitToWrite& split = {});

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

// Writes press in format; limits apply to kReport only, origin to the documents for people, a
// split to the formats that write one.
void Write(Format format, const Press& press, const PrintLimits& limits, std::ostream& out,
           SeedOrigin origin = SeedOrigin::kGiven, const SplitToWrite& split = {});

// The split of the party's shares that the writers write with a press: shares are given
// with hoard-cli's --shares SPEC (ParseShares), --make-change and --sell-valuables, and a
// front end writes
//   const HoardSplit split = SplitPress(press, shares, options);
//   Write(format, press, limits, out, origin, &split);
// The split reads the press's records; a press without records is split as its fields show
// it (RecordsOfFields), coins past 2^24 as their fields round them. A split given to a writer
// must be of the press it writes, as its fields stand.
// REQUIRES: !SharesProblem(shares)
HoardSplit SplitPress(const Press& press, const std::vector<Share>& shares, SplitOptions options);

// The split of SplitPress and the groups of its shares' valuables, as a front end makes them on
// a thread of its own while it writes the press (SplitToWrite). press must stay as it is.
SplitToWrite::Made SplitAndGroupPress(const Press& press, const std::vector<Share>& shares,
                                      SplitOptions options);

// Whether a format writes a split with the press: the text, the Markdown, the Foundry journal
// and the items document. The others (the JSON of the result fields above all) write none, and
// a front end refuses shares with them.
bool WritesSplit(Format format);

// The forms of a split alone, for the window's Copy and Save As and the page's download:
// kText the text's section, kMarkdown a heading with the title (or "Treasure") and the
// Markdown's section, kCsv a row per share and one for the leftover (header
// kind,name,portion,cp,sp,ep,gp,pp,valuables,valuables_gp,value_gp,experience,weight_cn, rows
// ending in CR LF), kJson one object of the items document's keys "shares" and "leftover".
enum class SplitFormat { kText, kMarkdown, kCsv, kJson };

// "txt", "md", "csv", "json".
std::string_view ExtensionOf(SplitFormat format);

// Writes the split of press in format, with the failures and text of the writers of a press.
void WriteSplit(SplitFormat format, const Press& press, const HoardSplit& split, std::ostream& out);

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
