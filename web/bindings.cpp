// The core as the WebAssembly module sees it: a press is rolled from plain values and kept,
// its result fields come back as one object, and the shared writers write it, or a press
// handed in as the same plain values, or the hoards of a press one by one. Every document goes
// to a JavaScript function in pieces as it is written, so that none is ever held whole here.
// The module's JavaScript half (hoard_api.js) checks every argument and throws before it calls
// in, so these functions take theirs as given.

#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <wasm_simd128.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/each_hoard.h"
#include "core/field_comparison.h"
#include "core/press.h"
#include "core/press_state.h"
#include "core/report.h"
#include "core/shares.h"
#include "core/treasure_types.h"
#include "core/version.h"
#include "output/writers.h"
#include "text/lines.h"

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
PressState Form(const val& quantities, bool expanded_spells, bool marvelous_magic,
                const std::string& title) {
  PressState form;
  for (int type = 0; type < kTreasureTypeCount; ++type) {
    form.quantities[type] = quantities[type].as<int>();
  }
  form.expanded_spells = expanded_spells;
  form.marvelous_magic = marvelous_magic;
  form.title = title;
  return form;
}

// A view of text's bytes in the module's memory, for the caller to decode before it calls in
// again. Texts of a hundred megabytes cross far faster so than as strings.
val BytesOf(const std::string& text) {
  return val(emscripten::typed_memory_view(text.size(),
                                           reinterpret_cast<const unsigned char*>(text.data())));
}

// Calls found(start) with the start of each line whose break ends in bytes [at, end) of text,
// in order. Sixteen bytes at a time, the bytes that end a break found at once in a vector's
// mask: the lists of the largest press are a hundred megabytes, which a loop over bytes takes
// 60 ms for. Kept out of line and called a block at a time, because the engine runs a call in
// the tier it started in until it returns: one call over the whole text would never reach
// optimized code.
template <typename Found>
[[gnu::noinline]] void FindLineStarts(std::string_view text, std::size_t at, std::size_t end,
                                      Found found) {
  const char* const bytes = text.data();
  const auto take_break_at = [&](std::size_t last) {  // last: the place of a break's last byte
    if (last > 0 && bytes[last - 1] == kLineBreak[0]) found(last + 1);
  };
  constexpr std::size_t kVector = sizeof(v128_t);
  const v128_t break_ends = wasm_i8x16_splat(kLineBreak[1]);
  for (; at + kVector <= end; at += kVector) {
    const v128_t block = wasm_v128_load(bytes + at);
    auto ends = static_cast<std::uint32_t>(wasm_i8x16_bitmask(wasm_i8x16_eq(block, break_ends)));
    for (; ends != 0; ends &= ends - 1) {
      take_break_at(at + static_cast<std::size_t>(std::countr_zero(ends)));
    }
  }
  for (; at < end; ++at) {
    if (bytes[at] == kLineBreak[1]) take_break_at(at);
  }
}

// Calls found(start) with the start of every line of text but the first, block by block. The
// last block is taken by a call of its own, a second caller, so that the optimizer of the
// module's binary, which folds a function of one caller into it, keeps the function.
template <typename Found>
void FindLaterLineStarts(std::string_view text, Found found) {
  constexpr std::size_t kBlock = std::size_t{1} << 16;
  std::size_t at = 0;
  for (; text.size() - at > kBlock; at += kBlock) FindLineStarts(text, at, at + kBlock, found);
  FindLineStarts(text, at, text.size(), found);
}

// Where each line of text starts, as byte offsets in a Uint32Array of its own: with the bytes
// of a list, what a page needs to show any of its lines without the whole list as a string.
// An empty text has no lines.
val LineStartsOf(const std::string& text) {
  std::vector<std::uint32_t> starts;
  if (!text.empty()) starts.push_back(0);
  FindLaterLineStarts(
      text, [&starts](std::size_t start) { starts.push_back(static_cast<std::uint32_t>(start)); });
  const val view(emscripten::typed_memory_view(starts.size(), starts.data()));
  return view.call<val>("slice");
}

// How many lines text has, as LineStartsOf finds them, without finding where they start.
std::size_t LineCountOf(const std::string& text) {
  if (text.empty()) return 0;
  std::size_t count = 1;
  FindLaterLineStarts(text, [&count](std::size_t) { ++count; });
  return count;
}

PrintLimits LimitsOf(const val& limits) {
  PrintLimits print_limits;
  for (int kind = 0; kind < kPrintLimitCount; ++kind) print_limits[kind] = limits[kind].as<int>();
  return print_limits;
}

// Hands what is written to it to a JavaScript function, a megabyte at a time, as a Uint8Array
// view of the module's memory that the function copies or decodes before it returns: a
// document of a gigabyte (the hoards of the largest press one by one) never lies whole here.
// The function must not throw (hoard_api.js catches what its caller's function throws).
class PieceBuffer final : public std::streambuf {
 public:
  explicit PieceBuffer(val piece) : piece_(std::move(piece)), block_(kBlockSize) {
    setp(block_.data(), block_.data() + block_.size());
  }

 protected:
  int_type overflow(int_type c) override {
    HandOver();
    if (!traits_type::eq_int_type(c, traits_type::eof())) sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
  }

  int sync() override {
    HandOver();
    return 0;
  }

 private:
  static constexpr std::size_t kBlockSize = std::size_t{1} << 20;

  void HandOver() {
    if (pptr() == pbase()) return;
    const auto size = static_cast<std::size_t>(pptr() - pbase());
    piece_(val(emscripten::typed_memory_view(size, reinterpret_cast<unsigned char*>(pbase()))));
    setp(block_.data(), block_.data() + block_.size());
  }

  val piece_;
  std::vector<char> block_;
};

// Runs write(out) on a stream whose bytes go to piece, and hands over the last of them.
// Memory running out here, as anywhere in the module, aborts it: the module catches no C++
// exception, so the caller gets the abort and starts a fresh module.
template <typename WriteFunction>
void WriteInPieces(const val& piece, WriteFunction&& write) {
  PieceBuffer buffer(piece);
  std::ostream out(&buffer);
  write(out);
  out.flush();
}

// party: null, or {spec, makeChange, sellValuables}, spec a spec of shares that ParseShares
// reads (checked by the caller); its shares and switches, or nothing for null.
std::optional<output::StoredParty> PartyOf(const val& party) {
  if (party.isNull()) return std::nullopt;
  auto parsed = ParseShares(party["spec"].as<std::string>());
  return output::StoredParty{std::get<std::vector<Share>>(std::move(parsed)),
                             {party["makeChange"].as<bool>(), party["sellValuables"].as<bool>()}};
}

// The split of press among party (as PartyOf takes it), or nothing for null.
std::optional<HoardSplit> SplitOf(const Press& press, const val& party) {
  const std::optional<output::StoredParty> kept = PartyOf(party);
  if (!kept) return std::nullopt;
  return output::SplitPress(press, kept->shares, kept->options);
}

// A press in format, with the split of party when party is not null (WritesSplit(format)); a
// press file keeps the party instead.
void WriteDocument(output::Format format, const Press& press, const val& limits, const val& party,
                   const val& piece) {
  if (format == output::Format::kPressFile) {
    const std::optional<output::StoredParty> kept = PartyOf(party);
    WriteInPieces(piece, [&](std::ostream& out) {
      output::WritePressFile(press, out, kept ? &*kept : nullptr);
    });
    return;
  }
  const std::optional<HoardSplit> split = SplitOf(press, party);
  WriteInPieces(piece, [&](std::ostream& out) {
    output::Write(format, press, LimitsOf(limits), out, output::SeedOrigin::kGiven,
                  split ? &*split : nullptr);
  });
}

// The split of press among party (not null) alone, in format.
void WriteSplitOf(output::SplitFormat format, const Press& press, const val& party,
                  const val& piece) {
  const std::optional<HoardSplit> split = SplitOf(press, party);
  WriteInPieces(piece, [&](std::ostream& out) { output::WriteSplit(format, press, *split, out); });
}

// A press rolled in the module and kept there, so that writing it does not hand its texts
// (some hundred megabytes on the largest press) back in. It is rolled without its records,
// which cost the largest press 85 MB of the module's memory and 50 ms more, and rolled again
// with them the first time a document reads them (items, CSV, Foundry actor, a split), so
// that those have the magic items' categories; the same seed gives the same fields again.
class RolledPress {
 public:
  RolledPress(const std::string& seed, const val& quantities, bool expanded_spells,
              bool marvelous_magic, const std::string& title)
      : press_(RollPress(SeedOf(seed), Form(quantities, expanded_spells, marvelous_magic, title),
                         Records::kNone)) {}

  // The result fields, exactly as hoard-cli --json writes them for the same seed and arguments:
  // from each name the bytes of its UTF-8 text.
  val Fields() const {
    val fields = val::object();
    for (const ResultFieldName& field : kResultFieldNames) {
      fields.set(field.name, BytesOf(press_.state.results.*field.text));
    }
    return fields;
  }

  // From the name of each list field, where its lines start (LineStartsOf).
  val LineStarts() const {
    val starts = val::object();
    for (const ResultFieldName& field : kResultFieldNames) {
      if (field.multi_line) starts.set(field.name, LineStartsOf(press_.state.results.*field.text));
    }
    return starts;
  }

  // From the name of each list field, how many lines it has (LineCountOf): finding them takes
  // no memory, so the views of Fields stay valid.
  val LineCounts() const {
    val counts = val::object();
    for (const ResultFieldName& field : kResultFieldNames) {
      if (field.multi_line) {
        counts.set(field.name, static_cast<double>(LineCountOf(press_.state.results.*field.text)));
      }
    }
    return counts;
  }

  // The press in format, written by the writer hoard-cli uses, to piece; limits: the three
  // print limits; party: as SplitOf takes it.
  void Write(output::Format format, const val& limits, const val& party, const val& piece) {
    if (output::NeedsRecords(format) || !party.isNull()) KeepRecords();
    WriteDocument(format, press_, limits, party, piece);
  }

  void WriteSplit(output::SplitFormat format, const val& party, const val& piece) {
    KeepRecords();
    WriteSplitOf(format, press_, party, piece);
  }

 private:
  // The texts go into the press rolled again, which gives them back before it writes its
  // own, so that the two presses never share the memory.
  void KeepRecords() {
    if (!press_.records) press_ = RollPress(press_.seed, std::move(press_.state), Records::kKept);
  }

  Press press_;
};

// A press handed in as its parts, fields in the order of FieldDescriptions, written as
// RolledPress writes one. A format that reads the records rolls the press again with them
// and writes that when its fields are the ones handed in, as hoard-cli would; a press whose
// fields were changed is written with the records its fields give.
Press HandedPress(const std::string& seed, const val& quantities, bool expanded_spells,
                  bool marvelous_magic, const std::string& title, const val& fields,
                  bool needs_records) {
  Press press{SeedOf(seed), Form(quantities, expanded_spells, marvelous_magic, title)};
  for (std::size_t i = 0; i < kResultFieldNames.size(); ++i) {
    press.state.results.*kResultFieldNames[i].text = fields[i].as<std::string>();
  }
  if (needs_records) {
    Press rolled = RollPress(press.seed, press.state, Records::kKept);
    if (DifferingFields(rolled.state.results, press.state.results).empty()) {
      press = std::move(rolled);
    }
  }
  return press;
}

void WritePress(output::Format format, const std::string& seed, const val& quantities,
                bool expanded_spells, bool marvelous_magic, const std::string& title,
                const val& fields, const val& limits, const val& party, const val& piece) {
  const bool needs_records =
      output::NeedsRecords(format) || (!party.isNull() && output::WritesSplit(format));
  const Press press =
      HandedPress(seed, quantities, expanded_spells, marvelous_magic, title, fields, needs_records);
  WriteDocument(format, press, limits, party, piece);
}

// The split of the press of these parts among party, alone in format; the press is rolled
// again with its records when its fields are the ones handed in, as for a writer that needs them.
void WritePressSplit(output::SplitFormat format, const std::string& seed, const val& quantities,
                     bool expanded_spells, bool marvelous_magic, const std::string& title,
                     const val& fields, const val& party, const val& piece) {
  const Press press =
      HandedPress(seed, quantities, expanded_spells, marvelous_magic, title, fields, true);
  WriteSplitOf(format, press, party, piece);
}

// What is wrong with a spec of shares, as ParseShares says it in one sentence, or "".
std::string SharesSpecProblem(const std::string& spec) {
  const auto parsed = ParseShares(spec);
  const auto* problem = std::get_if<std::string>(&parsed);
  return problem == nullptr ? std::string() : *problem;
}

// The shares of a spec that ParseShares reads (checked by the caller), as [{name, portion}],
// portion as written ("0.5", "1").
val SharesOfSpec(const std::string& spec) {
  const auto parsed = ParseShares(spec);
  val shares = val::array();
  for (const Share& share : std::get<std::vector<Share>>(parsed)) {
    val described = val::object();
    described.set("name", val(share.name));
    described.set("portion", val(PortionText(share.halves)));
    shares.call<void>("push", described);
  }
  return shares;
}

// The hoards of the press of these parts one by one, as hoard-cli --separately writes them in
// format, to piece. REQUIRES: output::WritesEachHoard(format)
void WriteEachHoard(output::Format format, const std::string& seed, const val& quantities,
                    bool expanded_spells, bool marvelous_magic, const std::string& title,
                    const val& piece) {
  const Press press{SeedOf(seed), Form(quantities, expanded_spells, marvelous_magic, title)};
  const Records records = output::NeedsRecords(format) ? Records::kKept : Records::kNone;
  WriteInPieces(piece, [&](std::ostream& out) {
    output::EachHoardWriter writer(format, press, out);
    RollEachHoard(press.seed, press.state, records,
                  [&writer](const Press& hoard) { writer.Write(hoard); });
    writer.Finish();
  });
}

// The seeds of the first count hoards of a press rolled from seed (HoardSeed), as the bytes of
// 64-bit little-endian numbers in a Uint8Array of their own.
val HoardSeeds(const std::string& seed, int count) {
  const std::uint64_t press_seed = SeedOf(seed);
  std::vector<std::uint64_t> seeds(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < seeds.size(); ++i) seeds[i] = HoardSeed(press_seed, i);
  const val bytes(emscripten::typed_memory_view(
      seeds.size() * sizeof(std::uint64_t), reinterpret_cast<const unsigned char*>(seeds.data())));
  return bytes.call<val>("slice");
}

bool WritesEachHoard(output::Format format) { return output::WritesEachHoard(format); }

// The press a press file holds, as {seed, quantities, expandedSpells, marvelousMagic, title,
// fields}, fields in the order of FieldDescriptions, and party {spec, makeChange,
// sellValuables} when the file keeps one; or {problem} naming what is wrong.
val ReadPressFile(const std::string& document) {
  std::variant<output::PressFile, output::PressFileError> read =
      output::ReadPressFileAndParty(document);
  val result = val::object();
  if (const auto* error = std::get_if<output::PressFileError>(&read)) {
    result.set("problem", val(error->message));
    return result;
  }
  const auto& [press, party] = std::get<output::PressFile>(read);
  if (party) {
    val kept = val::object();
    kept.set("spec", val(SharesSpec(party->shares)));
    kept.set("makeChange", val(party->options.make_change));
    kept.set("sellValuables", val(party->options.sell_valuables));
    result.set("party", kept);
  }
  val quantities = val::array();
  for (const int quantity : press.state.quantities) quantities.call<void>("push", quantity);
  val fields = val::array();
  for (const ResultFieldName& field : kResultFieldNames) {
    fields.call<void>("push", val(press.state.results.*field.text));
  }
  result.set("seed", val(std::to_string(press.seed)));
  result.set("quantities", quantities);
  result.set("expandedSpells", val(press.state.expanded_spells));
  result.set("marvelousMagic", val(press.state.marvelous_magic));
  result.set("title", val(press.state.title));
  result.set("fields", fields);
  return result;
}

// The result fields in the window's order, each as {name, list}: list is true for the four
// lists, whose texts hold a line each.
val FieldDescriptions() {
  val fields = val::array();
  for (const ResultFieldName& field : kResultFieldNames) {
    val described = val::object();
    described.set("name", val(field.name));
    described.set("list", val(field.multi_line));
    fields.call<void>("push", described);
  }
  return fields;
}

// The largest seed in decimal: a press's seed is 64 bits, more than a JavaScript number holds.
std::string LargestSeed() {
  return std::to_string(std::numeric_limits<decltype(Press::seed)>::max());
}

// The letters of the treasure types, A to V, in the order of the quantities.
std::string TreasureTypes() {
  std::string letters;
  for (const TreasureTypeRow& row : kTreasureTypeTable) letters += row.letter;
  return letters;
}

std::string Version() { return kVersion; }

std::string License() { return kLicense; }

EMSCRIPTEN_BINDINGS(hoard) {
  emscripten::enum_<output::Format>("Format")
      .value("text", output::Format::kText)
      .value("json", output::Format::kJson)
      .value("report", output::Format::kReport)
      .value("markdown", output::Format::kMarkdown)
      .value("foundryJournal", output::Format::kFoundryJournal)
      .value("pressFile", output::Format::kPressFile)
      .value("items", output::Format::kItems)
      .value("csv", output::Format::kCsv)
      .value("foundryActor", output::Format::kFoundryActor);
  emscripten::enum_<output::SplitFormat>("SplitFormat")
      .value("text", output::SplitFormat::kText)
      .value("markdown", output::SplitFormat::kMarkdown)
      .value("csv", output::SplitFormat::kCsv)
      .value("json", output::SplitFormat::kJson);
  emscripten::class_<RolledPress>("RolledPress")
      .constructor<const std::string&, const val&, bool, bool, const std::string&>()
      .function("fields", &RolledPress::Fields)
      .function("lineStarts", &RolledPress::LineStarts)
      .function("lineCounts", &RolledPress::LineCounts)
      .function("write", &RolledPress::Write)
      .function("writeSplit", &RolledPress::WriteSplit);
  emscripten::function("writePress", &WritePress);
  emscripten::function("writePressSplit", &WritePressSplit);
  emscripten::function("writesSplit", &output::WritesSplit);
  emscripten::function("sharesSpecProblem", &SharesSpecProblem);
  emscripten::function("sharesOfSpec", &SharesOfSpec);
  emscripten::constant("mostShares", static_cast<int>(kMostShares));
  emscripten::function("writeEachHoard", &WriteEachHoard);
  emscripten::function("writesEachHoard", &WritesEachHoard);
  emscripten::function("hoardSeeds", &HoardSeeds);
  emscripten::function("readPressFile", &ReadPressFile);
  emscripten::function("fieldDescriptions", &FieldDescriptions);
  emscripten::function("largestSeed", &LargestSeed);
  emscripten::function("version", &Version);
  emscripten::function("license", &License);
  emscripten::function("treasureTypes", &TreasureTypes);
  emscripten::constant("maxQuantity", kMaxQuantity);
  emscripten::constant("startPrintLimit", kStartPrintLimit);
}

}  // namespace
}  // namespace hoard::web
