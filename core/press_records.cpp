/*
 * Packs valuables into compact records and reads names and sums back out of them. Pushing maps the
 * caller's line number to a dense one, so a repeated line adds a place but no second record. Names
 * are looked up from a record's kind to its list field, then cut from that text.
 */
#include "core/press_records.h"

#include "platform/huge_pages.h"

namespace hoard {
namespace {

constexpr std::array<std::string_view, 4> kKindNames{"gem", "jewelry", "special", "magic"};
constexpr std::array<std::string_view, kMagicCategoryCount + 1> kCategoryNames{
    "potion", "scroll",         "wand-staff-rod", "ring",   "miscellaneous",
    "armor",  "missile-weapon", "sword",          "weapon", ""};

}  // namespace

std::string_view ItemKindName(ItemKind kind) { return kKindNames[static_cast<std::size_t>(kind)]; }

std::string_view MagicCategoryName(MagicCategory category) {
  return kCategoryNames[static_cast<std::size_t>(category)];
}

void ValuableRecords::Reserve(std::size_t count) { ReserveOnHugePages(places_, count); }

void ValuableRecords::push_back(const ItemRecord& record) {
  if (record.line == ItemRecord::kNoLine) {
    // The size is read before the push below, so it is the index this record is about to get.
    places_.push_back(
        {record.name_offset, kOfNoLine | static_cast<std::uint32_t>(of_no_line_.size())});
    of_no_line_.push_back(record);
    return;
  }
  if (record.line >= number_of_line_.size()) {
    number_of_line_.resize(std::size_t{record.line} + 1, ItemRecord::kNoLine);
  }
  std::uint32_t& number = number_of_line_[record.line];
  if (number == ItemRecord::kNoLine) {
    number = static_cast<std::uint32_t>(of_lines_.size());
    of_lines_.push_back(record);
    of_lines_.back().line = number;
  }
  places_.push_back({record.name_offset, number});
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
  // The length is checked against what is left after the offset, since a sum of two 32-bit numbers
  // could wrap. In 21 characters, offset 20 leaves 1, so length 4 gives an empty name.
  if (record.name_offset > text.size() || record.name_length > text.size() - record.name_offset) {
    return {};
  }
  return std::string_view(text).substr(record.name_offset, record.name_length);
}

std::size_t ItemCount(const PressRecords& records) {
  return records.gems.size() + records.jewelry.size() + records.specials.size() +
         records.magic_items.size();
}

std::int64_t CoinValueCents(const PressRecords& records) {
  std::int64_t cents = 0;
  for (std::size_t coin = 0; coin < records.coins.size(); ++coin) {
    cents += records.coins[coin] * kCoinCents[coin];
  }
  return cents;
}

}  // namespace hoard
