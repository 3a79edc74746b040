// The core as the WebAssembly module sees it: a press is rolled from plain values and comes
// back as its result fields, and the shared writers write a press handed back in the same
// plain values. The module's JavaScript half (hoard_api.js) checks every argument and throws
// before it calls in, so these functions take theirs as given.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <charconv>
#include <cstdint>
#include <new>
#include <sstream>
#include <string>

#include "app/form_state.h"
#include "app/output/press.h"
#include "app/output/writers.h"
#include "app/report.h"

namespace hoard::web {
namespace {

using emscripten::val;

// The seed's decimal digits, checked by the caller to fit 64 bits.
std::uint64_t SeedOf(const std::string& text) {
  std::uint64_t seed = 0;
  std::from_chars(text.data(), text.data() + text.size(), seed);
  return seed;
}

// quantities: 22 whole numbers, A to V, each 0 to kMaxQuantity.
FormState Form(const val& quantities, bool spell_list, bool ac4_book, const std::string& title) {
  FormState form;
  for (int type = 0; type < kTreasureTypeCount; ++type) {
    form.quantities[type] = quantities[type].as<int>();
  }
  form.spell_list = spell_list;
  form.ac4_book = ac4_book;
  form.title = title;
  return form;
}

// The result fields of one press, exactly as hoard-cli --json writes them for the same seed
// and arguments.
val RollFields(const std::string& seed, const val& quantities, bool spell_list, bool ac4_book,
               const std::string& title) {
  const output::Press press =
      output::RollPress(SeedOf(seed), Form(quantities, spell_list, ac4_book, title));
  val fields = val::object();
  for (const ResultFieldName& field : kResultFieldNames) {
    fields.set(field.name, press.form.results.*field.text);
  }
  return fields;
}

// The press in format, written by the writer hoard-cli uses. fields: the texts of the result
// fields in the order of FieldNames; limits: the three print limits, for the report.
std::string Write(output::Format format, const std::string& seed, const val& quantities,
                  bool spell_list, bool ac4_book, const std::string& title, const val& fields,
                  const val& limits) {
  output::Press press{SeedOf(seed), Form(quantities, spell_list, ac4_book, title)};
  for (std::size_t i = 0; i < kResultFieldNames.size(); ++i) {
    press.form.results.*kResultFieldNames[i].text = fields[i].as<std::string>();
  }
  PrintLimits print_limits;
  for (int kind = 0; kind < kPrintLimitCount; ++kind) print_limits[kind] = limits[kind].as<int>();
  std::ostringstream out;
  output::Write(format, press, print_limits, out);
  // A string stream fails only when memory runs out.
  if (!out) throw std::bad_alloc();
  return out.str();
}

// The names of the result fields, in the window's order.
val FieldNames() {
  val names = val::array();
  for (const ResultFieldName& field : kResultFieldNames) names.call<void>("push", val(field.name));
  return names;
}

EMSCRIPTEN_BINDINGS(hoard) {
  emscripten::enum_<output::Format>("Format")
      .value("text", output::Format::kText)
      .value("json", output::Format::kJson)
      .value("report", output::Format::kReport)
      .value("markdown", output::Format::kMarkdown)
      .value("foundryJournal", output::Format::kFoundryJournal)
      .value("pressFile", output::Format::kPressFile);
  emscripten::function("rollFields", &RollFields);
  emscripten::function("write", &Write);
  emscripten::function("fieldNames", &FieldNames);
}

}  // namespace
}  // namespace hoard::web
