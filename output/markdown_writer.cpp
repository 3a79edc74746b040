/*
 * Turns a press into a Markdown document: a title, the treasure table, a section per list and,
 * where given, the split of the hoard and the seed with its command. Texts go through
 * AppendMarkdownEscaped while the markup is appended as it is, so a new text needs the escaping
 * call. The body and the split take their heading level from the caller; WriteMarkdown puts them
 * at 2, below its title, and flushes last.
 */
#include <array>
#include <string>

#include "output/documents.h"
#include "output/press_command.h"
#include "output/sections.h"
#include "output/split_sections.h"
#include "output/writers.h"
#include "text/block_writer.h"
#include "text/escapes.h"

namespace hoard::output {
namespace {

template <typename Cells>
void AppendRow(BlockWriter& out, const Cells& cells) {
  out.Append("|");
  for (const auto& cell : cells) {
    out.Append(" ");
    AppendMarkdownEscaped(out, cell);
    out.Append(" |");
  }
  out.Append("\n");
}

void AppendHeading(BlockWriter& out, std::string_view level, std::string_view heading) {
  // The blank line before the heading ends the table or list above it.
  out.Append("\n");
  out.Append(level);
  out.Append(" ");
  AppendMarkdownEscaped(out, heading);
  out.Append("\n\n");
}

void AppendBullet(BlockWriter& out, std::string_view line) {
  out.Append("- ");
  AppendMarkdownEscaped(out, line);
  out.Append('\n');
}

void AppendSection(BlockWriter& out, std::string_view level, std::string_view heading,
                   std::string_view list) {
  AppendHeading(out, level, heading);
  // Counts written bullets instead of testing list.empty(), so a list of nothing but blanks says
  // None as well.
  bool empty = true;
  ForEachListLine(list, [&](std::string_view line) {
    // Leading blanks would make a line an indented code block or a nested paragraph.
    const std::size_t text = line.find_first_not_of(' ');
    if (text == std::string_view::npos) return;
    AppendBullet(out, line.substr(text));
    empty = false;
  });
  if (empty) out.Append("None.\n");
}

void AppendSplitTable(BlockWriter& out, const HoardSplit& split) {
  AppendRow(out, kSplitColumns);
  // The first column stays left-aligned and the others go right. The delimiter row needs as many
  // cells as the heading row, or it is no table.
  out.Append("| --- |");
  for (std::size_t column = 1; column < kSplitColumns.size(); ++column) out.Append(" ---: |");
  out.Append("\n");
  for (const SplitRow& row : SplitRows(split)) AppendRow(out, row);
}

}  // namespace

void AppendMarkdownBody(BlockWriter& out, const ResultFields& fields, int level) {
  out.Append("| Treasure | Count | Value (gp) |\n| --- | ---: | ---: |\n");
  ForEachTableRow(fields,
                  [&out](std::string_view name, std::string_view count, std::string_view value) {
                    AppendRow(out, std::array<std::string_view, 3>{name, count, value});
                  });
  const std::string sections(static_cast<std::size_t>(level), '#');
  ForEachListSection(fields, [&](std::string_view heading, std::string_view list) {
    AppendSection(out, sections, heading, list);
  });
}

void AppendSplitMarkdown(BlockWriter& out, const ResultFields& fields, const PressRecords& records,
                         const SplitToWrite& to_write, int level) {
  const HoardSplit& split = to_write.get();
  const std::string heading(static_cast<std::size_t>(level), '#');
  // One level deeper than the split's own heading: level 2 gives ## for the shares and ### for the
  // lists below them.
  const std::string sections = heading + '#';
  AppendHeading(out, heading, kSharesHeading);
  AppendSplitTable(out, split);
  for (const std::string& note : SplitNotes(split)) {
    // A blank line before each note makes it a paragraph of its own; without the first one the
    // note would be read as a further row of the table.
    out.Append("\n");
    AppendMarkdownEscaped(out, note);
    out.Append("\n");
  }
  if (!split.options.sell_valuables) {  // sold, they are in no share
    // The groups are indexed like split.parts, so one index serves both.
    const auto& groups = to_write.Groups(fields, records);
    for (std::size_t share = 0; share < split.parts.size(); ++share) {
      AppendHeading(out, sections, std::string(kValuablesOf) + split.parts[share].share.name);
      for (const ValuableGroup& group : groups[share]) AppendBullet(out, GroupLine(group));
      if (groups[share].empty()) out.Append("None.\n");
    }
  }
  AppendSection(out, sections, kMagicItemsInNoShare, fields.magic_item);
}

void WriteMarkdown(const Press& press, std::ostream& out, SeedOrigin origin,
                   const SplitToWrite& split) {
  BlockWriter writer(out);
  writer.Append("# ");
  AppendMarkdownEscaped(writer, DocumentName(press.state.title));
  writer.Append("\n\n");
  AppendMarkdownBody(writer, press.state.results, 2);
  if (split) {
    std::optional<PressRecords> read_back;
    AppendSplitMarkdown(writer, press.state.results, RecordsToWrite(press, read_back), split, 2);
  }
  if (origin == SeedOrigin::kDrawn) {
    writer.Append('\n');
    AppendMarkdownEscaped(writer, SeedAndCommand(press));
    writer.Append('\n');
  }
  writer.Flush();
}

}  // namespace hoard::output
