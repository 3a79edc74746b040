#include "output/documents.h"
#include "output/press_command.h"
#include "output/sections.h"
#include "output/writers.h"
#include "text/block_writer.h"
#include "text/escapes.h"

namespace hoard::output {
namespace {

void AppendRow(BlockWriter& out, std::string_view name, std::string_view count,
               std::string_view value) {
  out.Append("| ");
  AppendMarkdownEscaped(out, name);
  out.Append(" | ");
  AppendMarkdownEscaped(out, count);
  out.Append(" | ");
  AppendMarkdownEscaped(out, value);
  out.Append(" |\n");
}

void AppendSection(BlockWriter& out, std::string_view level, std::string_view heading,
                   std::string_view list) {
  out.Append("\n");
  out.Append(level);
  out.Append(" ");
  out.Append(heading);
  out.Append("\n\n");
  bool empty = true;
  ForEachListLine(list, [&](std::string_view line) {
    // Leading blanks would make a line an indented code block or a nested paragraph.
    const std::size_t text = line.find_first_not_of(' ');
    if (text == std::string_view::npos) return;
    out.Append("- ");
    AppendMarkdownEscaped(out, line.substr(text));
    out.Append('\n');
    empty = false;
  });
  if (empty) out.Append("None.\n");
}

}  // namespace

void AppendMarkdownBody(BlockWriter& out, const ResultFields& fields, int level) {
  out.Append("| Treasure | Count | Value (gp) |\n| --- | ---: | ---: |\n");
  ForEachTableRow(fields, [&out](std::string_view name, std::string_view count,
                                 std::string_view value) { AppendRow(out, name, count, value); });
  const std::string sections(static_cast<std::size_t>(level), '#');
  ForEachListSection(fields, [&](std::string_view heading, std::string_view list) {
    AppendSection(out, sections, heading, list);
  });
}

void WriteMarkdown(const Press& press, std::ostream& out, SeedOrigin origin) {
  BlockWriter writer(out);
  writer.Append("# ");
  AppendMarkdownEscaped(writer, DocumentName(press.state.title));
  writer.Append("\n\n");
  AppendMarkdownBody(writer, press.state.results, 2);
  if (origin == SeedOrigin::kDrawn) {
    writer.Append('\n');
    AppendMarkdownEscaped(writer, SeedAndCommand(press));
    writer.Append('\n');
  }
  writer.Flush();
}

}  // namespace hoard::output
