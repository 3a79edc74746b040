/*
 * Writes the result fields as one flat JSON object of strings, in the order of kResultFieldNames,
 * straight into a block writer, which WriteJson ends with a line break and flushes.
 */
#include "output/json_writer.h"

#include "output/writers.h"
#include "text/escapes.h"

namespace hoard::output {

void AppendJsonFields(BlockWriter& out, const ResultFields& fields, std::string_view indent) {
  out.Append("{\n");
  for (const ResultFieldName& field : kResultFieldNames) {
    // The first element is told by its address, so a comma precedes every field but that one and
    // none trails.
    if (&field != kResultFieldNames.data()) out.Append(",\n");
    out.Append(indent);
    out.Append("  ");
    AppendJsonString(out, field.name);
    out.Append(": ");
    AppendJsonString(out, fields.*field.text);
  }
  out.Append('\n');
  out.Append(indent);
  out.Append('}');
}

void WriteJson(const Press& press, std::ostream& out) {
  BlockWriter writer(out);
  AppendJsonFields(writer, press.state.results, "");
  writer.Append('\n');
  writer.Flush();
}

}  // namespace hoard::output
