#include "core/press_records.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "text/lines.h"
#include "text/number_forms.h"

namespace hoard {
namespace {

constexpr std::array<std::string_view, 4> kKindNames{"gem", "jewelry", "special", "magic"};
constexpr std::array<std::string_view, kMagicCategoryCount + 1> kCategoryNames{
    "potion", "scroll",         "wand-staff-rod", "ring",   "miscellaneous",
    "armor",  "missile-weapon", "sword",          "weapon", ""};

constexpr std::string_view kEquals = " = ";
constexpr std::string_view kGoldPieces = " gold pieces";
constexpr std::string_view kEncumbrance = " gold pieces, encumbrance ";
constexpr std::string_view kCn = " cn";

// The number that a text of digits only stands for, when it ends with suffix; nothing else.
std::optional<std::int64_t> NumberBefore(std::string_view text, std::string_view suffix) {
  if (!text.ends_with(suffix)) return std::nullopt;
  return WholeNumber<std::int64_t>(text.substr(0, text.size() - suffix.size()));
}

// A record of the name that stands at the start of line, at offset at in its field's text,
// without the blanks it begins with.
ItemRecord NamedAt(std::string_view name, std::size_t at, ItemKind kind) {
  const std::size_t blanks = std::min(name.find_first_not_of(' '), name.size());
  ItemRecord record;
  record.kind = kind;
  record.name_offset = static_cast<std::uint32_t>(at + blanks);
  record.name_length = static_cast<std::uint32_t>(name.size() - blanks);
  return record;
}

// A line of a valuables list read back: "NAME = V gold pieces", for special treasures
// "NAME = V gold pieces, encumbrance E cn"; a line of another form is a name alone.
ItemRecord ValuableOfLine(std::string_view line, std::size_t at, ItemKind kind) {
  const std::size_t equals = line.rfind(kEquals);
  const std::string_view rest =
      equals == std::string_view::npos ? std::string_view() : line.substr(equals + kEquals.size());
  std::optional<std::int64_t> value;
  std::optional<std::int64_t> weight = kind == ItemKind::kGem ? kGemWeightCn : kJewelryWeightCn;
  if (kind == ItemKind::kSpecial) {
    const std::size_t middle = rest.find(kEncumbrance);
    if (middle != std::string_view::npos) {
      value = WholeNumber<std::int64_t>(rest.substr(0, middle));
      weight = NumberBefore(rest.substr(middle + kEncumbrance.size()), kCn);
    }
  } else {
    value = NumberBefore(rest, kGoldPieces);
  }
  if (!value || !weight) {
    ItemRecord record = NamedAt(line, at, kind);
    if (kind != ItemKind::kSpecial) record.weight_cn = *weight;
    return record;
  }
  ItemRecord record = NamedAt(line.substr(0, equals), at, kind);
  record.value = *value;
  record.weight_cn = *weight;
  return record;
}

// A magic item line read back: "3x NAME" for merged items, else the name alone.
ItemRecord MagicOfLine(std::string_view line, std::size_t at) {
  const std::size_t x = line.find("x ");
  const std::optional<std::int32_t> count =
      x == std::string_view::npos ? std::nullopt : WholeNumber<std::int32_t>(line.substr(0, x));
  if (!count || *count < 2) return NamedAt(line, at, ItemKind::kMagic);
  ItemRecord record = NamedAt(line.substr(x + 2), at + x + 2, ItemKind::kMagic);
  record.count = *count;
  return record;
}

// The records of the lines of a list field that are not empty.
template <typename RecordOfLine>
std::vector<ItemRecord> RecordsOfList(const std::string& text, RecordOfLine record_of) {
  std::vector<ItemRecord> records;
  ForEachLine(text, [&](std::string_view line) {
    if (!line.empty()) records.push_back(record_of(line, line.data() - text.data()));
  });
  return records;
}

}  // namespace

std::string_view ItemKindName(ItemKind kind) { return kKindNames[static_cast<std::size_t>(kind)]; }

std::string_view MagicCategoryName(MagicCategory category) {
  return kCategoryNames[static_cast<std::size_t>(category)];
}

std::string ResultFields::*ListOf(ItemKind kind) {
  switch (kind) {
    case ItemKind::kGem:
      return &ResultFields::gem_print;
    case ItemKind::kJewelry:
      return &ResultFields::jewelry_print;
    case ItemKind::kSpecial:
      return &ResultFields::special_print;
    case ItemKind::kMagic:
      break;
  }
  return &ResultFields::magic_item;
}

std::string_view NameOf(const ResultFields& fields, const ItemRecord& record) {
  const std::string& text = fields.*ListOf(record.kind);
  if (record.name_offset > text.size() || record.name_length > text.size() - record.name_offset) {
    return {};
  }
  return std::string_view(text).substr(record.name_offset, record.name_length);
}

std::int64_t CoinValueCents(const PressRecords& records) {
  std::int64_t cents = 0;
  for (std::size_t coin = 0; coin < records.coins.size(); ++coin) {
    cents += records.coins[coin] * kCoinCents[coin];
  }
  return cents;
}

PressRecords RecordsOfFields(const ResultFields& fields) {
  PressRecords records;
  for (std::size_t coin = 0; coin < kCoinKinds.size(); ++coin) {
    const std::string& amount = fields.*kCoinKinds[coin].amount;
    const double number = amount.empty() ? 0.0 : CLocaleNumber(amount);
    // A field that is no number of coins (edited) counts none.
    records.coins[coin] = number >= 0 && number < 9e18 ? std::llround(number) : 0;
  }
  for (const ItemKind kind : {ItemKind::kGem, ItemKind::kJewelry, ItemKind::kSpecial}) {
    std::vector<ItemRecord>& list = kind == ItemKind::kGem       ? records.gems
                                    : kind == ItemKind::kJewelry ? records.jewelry
                                                                 : records.specials;
    list = RecordsOfList(fields.*ListOf(kind), [kind](std::string_view line, std::size_t at) {
      return ValuableOfLine(line, at, kind);
    });
  }
  records.magic_items = RecordsOfList(fields.magic_item, MagicOfLine);
  return records;
}

}  // namespace hoard
