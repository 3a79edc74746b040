// The core as the WebAssembly module sees it: a press is rolled from plain values and its
// result fields come back as one object. The module's JavaScript half (hoard_api.js) checks
// every argument and throws before it calls in, so these functions take theirs as given.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <charconv>
#include <cstdint>
#include <string>

#include "app/form_state.h"
#include "app/press.h"
#include "dice/dice.h"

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

val FieldsObject(const ResultFields& fields) {
  val object = val::object();
  for (const ResultFieldName& field : kResultFieldNames) object.set(field.name, fields.*field.text);
  return object;
}

// The result fields of one press, exactly as hoard-cli --json writes them for the same seed
// and arguments.
val RollFields(const std::string& seed, const val& quantities, bool spell_list, bool ac4_book,
               const std::string& title) {
  FormState form = Form(quantities, spell_list, ac4_book, title);
  RandomDice dice(SeedOf(seed));
  RollTreasure(form, dice);
  return FieldsObject(form.results);
}

// The names of the result fields, in the window's order.
val FieldNames() {
  val names = val::array();
  for (const ResultFieldName& field : kResultFieldNames) names.call<void>("push", val(field.name));
  return names;
}

EMSCRIPTEN_BINDINGS(hoard) {
  emscripten::function("rollFields", &RollFields);
  emscripten::function("fieldNames", &FieldNames);
}

}  // namespace
}  // namespace hoard::web
