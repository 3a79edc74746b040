#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "core/listing.h"
#include "output/documents.h"
#include "output/split_sections.h"
#include "output/writers.h"
#include "text/block_writer.h"
#include "text/escapes.h"

namespace hoard::output {
namespace {

constexpr std::string_view kFormatName = "hoard-items";
constexpr int kVersion = 1;

std::int64_t SumOfValues(const ValuableRecords& records) {
  std::int64_t sum = 0;
  for (const ItemRecord& record : records) sum += record.value;
  return sum;
}

void AppendItem(BlockWriter& out, const ResultFields& fields, const ItemRecord& record) {
  out.Append("{\"kind\": \"");
  out.Append(ItemKindName(record.kind));
  // Valuables have no category, nor magic items read back from fields.
  const std::string_view category = MagicCategoryName(record.category);
  if (!category.empty()) {
    out.Append("\", \"category\": \"");
    out.Append(category);
  }
  out.Append("\", \"name\": ");
  AppendJsonString(out, NameOf(fields, record));
  out.Append(", \"count\": ");
  AppendWholeNumber(out, record.count);
  if (record.kind != ItemKind::kMagic) {
    out.Append(", \"value\": ");
    AppendWholeNumber(out, record.value);
    out.Append(", \"weightCn\": ");
    AppendWholeNumber(out, record.weight_cn);
  }
  out.Append('}');
}

// A JSON array with one element a line, each indented two blanks more than indent: every
// element that elements hands to the function it is given (a function that appends it), "[]"
// for none.
template <typename ElementsFunction>
void AppendArrayOfLines(BlockWriter& out, std::string_view indent, ElementsFunction&& elements) {
  out.Append('[');
  bool first = true;
  elements([&](const auto& append_element) {
    out.Append(first ? "\n" : ",\n");
    out.Append(indent);
    out.Append("  ");
    append_element();
    first = false;
  });
  if (!first) {
    out.Append('\n');
    out.Append(indent);
  }
  out.Append(']');
}

// {"cp": 9000, "sp": 300, "ep": 0, "gp": 1200, "pp": 0}
void AppendCoins(BlockWriter& out, const CoinCounts& coins) {
  for (std::size_t coin = 0; coin < kCoinKinds.size(); ++coin) {
    out.Append(coin == 0 ? "{\"" : ", \"");
    out.Append(kCoinKinds[coin].unit);
    out.Append("\": ");
    AppendWholeNumber(out, coins[coin]);
  }
  out.Append('}');
}

// Hundredths of a gold piece as gold pieces: their digits, written into the kGoldPiecesDigits
// characters at digits, end where the returned pointer points.
constexpr std::size_t kGoldPiecesDigits = 24;
char* GoldPiecesDigits(char* digits, std::int64_t cents) {
  char* end = std::to_chars(digits, digits + 21, cents / kCentsPerGoldPiece).ptr;
  const std::int64_t fraction = cents % kCentsPerGoldPiece;
  if (fraction == 0) return end;
  *end++ = '.';
  *end++ = static_cast<char>('0' + fraction / 10);
  if (fraction % 10 != 0) *end++ = static_cast<char>('0' + fraction % 10);
  return end;
}

void AppendValuableGroup(BlockWriter& out, const ValuableGroup& group) {
  out.Append("{\"kind\": \"");
  out.Append(ItemKindName(group.kind));
  out.Append("\", \"name\": ");
  AppendJsonString(out, group.name);
  out.Append(", \"value\": ");
  AppendWholeNumber(out, group.value);
  out.Append(", \"count\": ");
  AppendWholeNumber(out, group.count);
  out.Append('}');
}

void AppendShareObject(BlockWriter& out, const SharePart& part,
                       const std::vector<ValuableGroup>& groups, std::string_view indent) {
  out.Append("{\"name\": ");
  AppendJsonString(out, part.share.name);
  out.Append(", \"portion\": ");
  out.Append(PortionText(part.share.halves));
  out.Append(", \"coins\": ");
  AppendCoins(out, part.coins);
  out.Append(", \"valuables\": ");
  AppendArrayOfLines(out, indent, [&](const auto& element) {
    for (const ValuableGroup& group : groups) {
      element([&out, &group] { AppendValuableGroup(out, group); });
    }
  });
  out.Append(", \"valueGp\": ");
  AppendGoldPieces(out, part.value_cents);
  out.Append(", \"experience\": ");
  AppendWholeNumber(out, part.experience);
  out.Append(", \"weightCn\": ");
  AppendWholeNumber(out, part.weight_cn);
  out.Append('}');
}

}  // namespace

void AppendWholeNumber(BlockWriter& out, std::int64_t number) {
  constexpr std::size_t kDigits = 20;  // and a minus sign
  char* digits = out.RoomFor(kDigits).begin;
  if (number >= 0 && number < 100) {  // most counts and weights: no call
    if (number >= 10) *digits++ = static_cast<char>('0' + number / 10);
    *digits++ = static_cast<char>('0' + number % 10);
    out.Filled(digits);
    return;
  }
  out.Filled(std::to_chars(digits, digits + kDigits, number).ptr);
}

void AppendGoldPieces(BlockWriter& out, std::int64_t cents) {
  out.Filled(GoldPiecesDigits(out.RoomFor(kGoldPiecesDigits).begin, cents));
}

std::string GoldPiecesText(std::int64_t cents) {
  char digits[kGoldPiecesDigits];
  return std::string(digits, GoldPiecesDigits(digits, cents));
}

void AppendSplitKeys(BlockWriter& out, const ResultFields& fields, const PressRecords& records,
                     const SplitToWrite& to_write, std::string_view indent) {
  const HoardSplit& split = to_write.get();
  const std::string inner = std::string(indent) + "  ";
  out.Append(indent);
  out.Append("\"shares\": ");
  AppendArrayOfLines(out, indent, [&](const auto& element) {
    const auto& groups = to_write.Groups(fields, records);
    for (std::size_t share = 0; share < split.parts.size(); ++share) {
      element([&] { AppendShareObject(out, split.parts[share], groups[share], inner); });
    }
  });
  out.Append(",\n");
  out.Append(indent);
  out.Append("\"leftover\": {\"coins\": ");
  AppendCoins(out, split.leftover);
  out.Append(", \"experience\": ");
  AppendGoldPieces(out, split.experience_lost_cents);
  out.Append('}');
}

const PressRecords& RecordsToWrite(const Press& press, std::optional<PressRecords>& read_back) {
  if (press.records) return *press.records;
  return read_back.emplace(RecordsOfFields(press.state.results));
}

void AppendItemsDocument(BlockWriter& out, const Press& press, std::string_view indent,
                         const SplitToWrite& split) {
  std::optional<PressRecords> read_back;
  const PressRecords& records = RecordsToWrite(press, read_back);
  const std::string inner = std::string(indent) + "  ";
  const auto key = [&out, &inner](std::string_view name) {
    out.Append(",\n");
    out.Append(inner);
    out.Append(name);
  };
  out.Append("{\n");
  out.Append(inner);
  out.Append("\"format\": ");
  AppendJsonString(out, kFormatName);
  key("\"version\": ");
  AppendWholeNumber(out, kVersion);
  out.Append(",\n");
  AppendPressRequest(out, press, inner);
  key("\"coins\": ");
  AppendCoins(out, records.coins);
  const std::int64_t coin_cents = CoinValueCents(records);
  const std::array<std::int64_t, 3> valuables{
      SumOfValues(records.gems), SumOfValues(records.jewelry), SumOfValues(records.specials)};
  key("\"totals\": {\"coinValue\": ");
  AppendGoldPieces(out, coin_cents);
  out.Append(", \"gemValue\": ");
  AppendWholeNumber(out, valuables[0]);
  out.Append(", \"jewelryValue\": ");
  AppendWholeNumber(out, valuables[1]);
  out.Append(", \"specialValue\": ");
  AppendWholeNumber(out, valuables[2]);
  out.Append(", \"totalValue\": ");
  AppendGoldPieces(out,
                   coin_cents + (valuables[0] + valuables[1] + valuables[2]) * kCentsPerGoldPiece);
  out.Append("}");
  key("\"items\": ");
  WrittenLines lines;
  const auto append_item = [&press](BlockWriter& to, const ItemRecord& record) {
    AppendItem(to, press.state.results, record);
  };
  AppendArrayOfLines(out, inner, [&](const auto& element) {
    ForEachItem(
        records,
        [&](const ValuableRecords& list, std::size_t at) {
          element([&] { lines.Append(out, list, at, append_item); });
        },
        [&](const ItemRecord& magic) { element([&] { append_item(out, magic); }); });
  });
  if (split) {
    out.Append(",\n");
    AppendSplitKeys(out, press.state.results, records, split, inner);
  }
  out.Append('\n');
  out.Append(indent);
  out.Append('}');
}

void WriteItems(const Press& press, std::ostream& out, const SplitToWrite& split) {
  BlockWriter writer(out);
  AppendItemsDocument(writer, press, "", split);
  writer.Append('\n');
  writer.Flush();
}

}  // namespace hoard::output
