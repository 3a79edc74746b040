/*
 * Picks, for a format, the writer of a whole press or the pieces of a split written alone, and
 * answers what each format needs or can do. Both ways of making a split, and WriteSplit, first
 * take the press's records through RecordsToWrite and then work from those. Groups of valuables
 * come from a finished background task or are made on first use, and are kept in the SplitToWrite
 * that was asked.
 */
#include "output/writers.h"

#include <array>

#include "output/documents.h"
#include "output/sections.h"
#include "output/split_sections.h"
#include "text/block_writer.h"
#include "text/escapes.h"

namespace hoard::output {

// A split handed in with a format whose case does not pass it on is dropped without a sign, so
// callers ask WritesSplit first.
void Write(Format format, const Press& press, const PrintLimits& limits, std::ostream& out,
           SeedOrigin origin, const SplitToWrite& split) {
  switch (format) {
    case Format::kText:
      return WriteText(press, out, origin, split);
    case Format::kJson:
      return WriteJson(press, out);
    case Format::kReport:
      return WriteReport(press, limits, out);
    case Format::kMarkdown:
      return WriteMarkdown(press, out, origin, split);
    case Format::kFoundryJournal:
      return WriteFoundryJournal(press, out, origin, split);
    case Format::kPressFile:
      return WritePressFile(press, out);
    case Format::kItems:
      return WriteItems(press, out, split);
    case Format::kCsv:
      return WriteCsv(press, out);
    case Format::kFoundryActor:
      return WriteFoundryActor(press, out);
  }
}

std::string_view ExtensionOf(Format format) {
  switch (format) {
    case Format::kText:
    case Format::kReport:
      return "txt";
    case Format::kMarkdown:
      return "md";
    case Format::kPressFile:
      return "hoard.json";
    case Format::kCsv:
      return "csv";
    case Format::kJson:
    case Format::kFoundryJournal:
    case Format::kItems:
    case Format::kFoundryActor:
      // These leave the switch for the shared "json" below.
      break;
  }
  return "json";
}

bool NeedsRecords(Format format) {
  return format == Format::kItems || format == Format::kCsv || format == Format::kFoundryActor;
}

// Must name the same formats as the cases of Write that pass split on.
bool WritesSplit(Format format) {
  return format == Format::kText || format == Format::kMarkdown ||
         format == Format::kFoundryJournal || format == Format::kItems;
}

HoardSplit SplitPress(const Press& press, const std::vector<Share>& shares, SplitOptions options) {
  // Declared out here because the records may be a reference into it, which has to stay valid
  // while Split reads them.
  std::optional<PressRecords> read_back;
  return Split(RecordsToWrite(press, read_back), shares, options);
}

// The groups hold views of the names in press's fields, so press must outlive what is returned.
SplitToWrite::Made SplitAndGroupPress(const Press& press, const std::vector<Share>& shares,
                                      SplitOptions options) {
  std::optional<PressRecords> read_back;
  const PressRecords& records = RecordsToWrite(press, read_back);
  // The groups start empty because grouping reads the finished split.
  SplitToWrite::Made made{Split(records, shares, options), {}};
  // The groups' names are in the fields, never in records read back.
  made.groups = GroupedValuables(press.state.results, records, made.split);
  return made;
}

const std::vector<std::vector<ValuableGroup>>& SplitToWrite::Groups(
    const ResultFields& fields, const PressRecords& records) const {
  // Waits here until the other thread is done, and rethrows what it threw.
  if (made_ == nullptr) return making_.get().groups;
  // Only the first call uses fields and records; later calls return the kept groups whatever they
  // are given.
  if (!grouped_) grouped_ = GroupedValuables(fields, records, *made_);
  return *grouped_;
}

std::string_view ExtensionOf(SplitFormat format) {
  // The format of a whole press that each form of the split alone is written like.
  constexpr std::array<Format, 4> kLike{Format::kText, Format::kMarkdown, Format::kCsv,
                                        Format::kJson};
  // Indexed by the enumerator's value, so kLike must keep SplitFormat's order: kCsv is 2 and gives
  // Format::kCsv, hence "csv".
  return ExtensionOf(kLike[static_cast<std::size_t>(format)]);
}

void WriteSplit(SplitFormat format, const Press& press, const HoardSplit& split,
                std::ostream& out) {
  BlockWriter writer(out);
  std::optional<PressRecords> read_back;
  const PressRecords& records = RecordsToWrite(press, read_back);
  const ResultFields& fields = press.state.results;
  switch (format) {
    case SplitFormat::kText:
      AppendTitleLine(writer, press);
      // The pointer converts to a temporary SplitToWrite, whose groups last for this call.
      AppendSplitText(writer, fields, records, &split);
      break;
    case SplitFormat::kMarkdown:
      writer.Append("# ");
      AppendMarkdownEscaped(writer, press.state.title.empty() ? kUntitled : press.state.title);
      writer.Append("\n");
      AppendSplitMarkdown(writer, fields, records, &split, 2);
      break;
    case SplitFormat::kCsv:
      // The rows need no groups, so the split goes in as it is.
      AppendSplitCsv(writer, split);
      break;
    case SplitFormat::kJson:
      // AppendSplitKeys writes only the keys, so the braces around them are written here.
      writer.Append("{\n");
      AppendSplitKeys(writer, fields, records, &split, "  ");
      writer.Append("\n}\n");
      break;
  }
  writer.Flush();
}

std::optional<PrintLimits> ListLimitsOf(Format format, const PrintLimits& limits) {
  if (format != Format::kReport) return std::nullopt;
  return limits;
}

// Lists the exceptions, so a new format counts as writing each hoard unless it is named here.
bool WritesEachHoard(Format format) {
  return format != Format::kReport && format != Format::kPressFile &&
         format != Format::kFoundryActor;
}

}  // namespace hoard::output
