#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "core/listing.h"
#include "output/documents.h"
#include "output/writers.h"
#include "text/block_writer.h"
#include "text/escapes.h"

namespace hoard::output {
namespace {

constexpr std::string_view kFormatName = "hoard-items";
constexpr int kVersion = 1;

std::int64_t SumOfValues(const std::vector<ItemRecord>& records) {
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

}  // namespace

void AppendWholeNumber(BlockWriter& out, std::int64_t number) {
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  out.Append(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void AppendGoldPieces(BlockWriter& out, std::int64_t cents) {
  AppendWholeNumber(out, cents / kCentsPerGoldPiece);
  const std::int64_t fraction = cents % kCentsPerGoldPiece;
  if (fraction == 0) return;
  out.Append('.');
  out.Append(static_cast<char>('0' + fraction / 10));
  if (fraction % 10 != 0) out.Append(static_cast<char>('0' + fraction % 10));
}

const PressRecords& RecordsToWrite(const Press& press, std::optional<PressRecords>& read_back) {
  if (press.records) return *press.records;
  return read_back.emplace(RecordsOfFields(press.state.results));
}

void AppendItemsDocument(BlockWriter& out, const Press& press, std::string_view indent) {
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
  key("\"coins\": {");
  for (std::size_t coin = 0; coin < kCoinKinds.size(); ++coin) {
    out.Append(coin == 0 ? "\"" : ", \"");
    out.Append(kCoinKinds[coin].unit);
    out.Append("\": ");
    AppendWholeNumber(out, records.coins[coin]);
  }
  const std::int64_t coin_cents = CoinValueCents(records);
  const std::array<std::int64_t, 3> valuables{
      SumOfValues(records.gems), SumOfValues(records.jewelry), SumOfValues(records.specials)};
  out.Append("}");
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
  key("\"items\": [");
  bool first = true;
  ForEachItem(records, [&](const ItemRecord& record) {
    out.Append(first ? "\n" : ",\n");
    out.Append(inner);
    out.Append("  ");
    AppendItem(out, press.state.results, record);
    first = false;
  });
  if (!first) {
    out.Append('\n');
    out.Append(inner);
  }
  out.Append("]\n");
  out.Append(indent);
  out.Append('}');
}

void WriteItems(const Press& press, std::ostream& out) {
  BlockWriter writer(out);
  AppendItemsDocument(writer, press, "");
  writer.Append('\n');
  writer.Flush();
}

}  // namespace hoard::output
