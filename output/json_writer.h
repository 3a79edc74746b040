#ifndef HOARD_OUTPUT_JSON_WRITER_H_
#define HOARD_OUTPUT_JSON_WRITER_H_

#include <string_view>

#include "core/press_state.h"
#include "text/block_writer.h"

namespace hoard::output {

// Appends the result fields as the JSON object WriteJson writes (without its final line
// break), each line after the first indented by indent more, as the value of a key of an
// enclosing object laid out by dump(2).
void AppendJsonFields(BlockWriter& out, const ResultFields& fields, std::string_view indent);

}  // namespace hoard::output

#endif  // HOARD_OUTPUT_JSON_WRITER_H_
