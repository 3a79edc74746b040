#ifndef HOARD_CORE_PRESS_RECORDS_H_
#define HOARD_CORE_PRESS_RECORDS_H_

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/allocation.h"
#include "core/press_state.h"

namespace hoard {

// Whether a press keeps its records (PressRecords below): only the outputs that read them ask,
// so that the others cost nothing more.
enum class Records : bool { kNone, kKept };

// The kinds of the lines of the window's four lists.
enum class ItemKind : std::uint8_t { kGem, kJewelry, kSpecial, kMagic };

// The names of the kinds ("gem", "jewelry", "special", "magic") and of the magic categories
// ("potion", "scroll", "wand-staff-rod", "ring", "miscellaneous", "armor", "missile-weapon",
// "sword", "weapon"; empty for kCount), as the structured outputs write them.
std::string_view ItemKindName(ItemKind kind);
std::string_view MagicCategoryName(MagicCategory category);

inline constexpr std::int64_t kCentsPerGoldPiece = 100;

// A coin's worth in hundredths of a gold piece, cp to pp.
inline constexpr std::array<std::int64_t, kCoinKinds.size()> kCoinCents{1, 10, 50, 100, 500};

// What a gem and a piece of jewelry weigh, in cn (coin weights).
inline constexpr std::int64_t kGemWeightCn = 1;
inline constexpr std::int64_t kJewelryWeightCn = 10;

// One line of a list field as data. Its name is kept as the place of the name in the text of
// its list field (offset and length, not a view: the texts move with the press), so that the
// record costs no copy of the text. A magic item of armour with a shield is one entry whose
// name holds the line break between its two lines.
struct ItemRecord {
  static constexpr std::uint32_t kNoLine = 0xffffffff;

  std::int64_t value = 0;  // gold pieces; 0 for a magic item, which has none
  // A gem 1, jewelry 10, a special treasure as rolled; magic 0. 32 bits, as a record is one
  // of millions: no encumbrance rolled comes near 2^31 cn.
  std::int32_t weight_cn = 0;
  std::uint32_t name_offset = 0;
  std::uint32_t name_length = 0;
  std::int32_t count = 1;  // equal magic items merged into the line; 1 for every valuable
  // For a valuable listed from a cache of its list's lines, the number of its line there:
  // records of one list with the same number are equal but for where their names stand, so a
  // writer may write such a line once and copy it. kNoLine for any other. Numbered anew in
  // ValuableRecords.
  std::uint32_t line = kNoLine;
  ItemKind kind = ItemKind::kGem;
  // The category that rolled a magic item; kCount where it is not known (records read from
  // the fields of a press file); unused for valuables.
  MagicCategory category = MagicCategory::kCount;
};

// The records of one list of valuables, 8 bytes each: where its name stands, and its line
// (ItemRecord::line) or, for a record of none, its place among them, beside one whole record
// per line. The 3 million valuables of the largest press have a few thousand different lines,
// so their records cost a quarter of whole ones, in memory that each press touches fresh.
// Records are read by value, as ItemRecord, their lines renumbered 0, 1 ... in the order they
// first appear.
class ValuableRecords {
 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = ItemRecord;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = ItemRecord;

    Iterator() = default;
    Iterator(const ValuableRecords* records, std::size_t at) : records_(records), at_(at) {}
    ItemRecord operator*() const { return (*records_)[at_]; }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++at_;
      return before;
    }
    bool operator==(const Iterator& other) const { return at_ == other.at_; }

   private:
    const ValuableRecords* records_ = nullptr;
    std::size_t at_ = 0;
  };

  std::size_t size() const { return places_.size(); }
  bool empty() const { return places_.empty(); }
  ItemRecord operator[](std::size_t at) const {
    const Place place = places_[at];
    ItemRecord record = (place.kept & kOfNoLine) != 0 ? of_no_line_[place.kept & ~kOfNoLine]
                                                      : of_lines_[place.kept];
    record.name_offset = place.name_offset;
    return record;
  }
  // The line of the record at (ItemRecord::line) without the rest of it, and how many lines
  // there are: every line is less.
  std::uint32_t LineOf(std::size_t at) const {
    const std::uint32_t kept = places_[at].kept;
    return (kept & kOfNoLine) != 0 ? ItemRecord::kNoLine : kept;
  }
  std::size_t LineCount() const { return of_lines_.size(); }

  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, places_.size()}; }

  // Room for count records, on huge pages where the system offers them.
  void Reserve(std::size_t count);
  // Keeps record; one of a line kept before must equal the line's first record but for where
  // its name stands.
  void push_back(const ItemRecord& record);

 private:
  // Marks a record of no line in Place::kept.
  static constexpr std::uint32_t kOfNoLine = std::uint32_t{1} << 31;

  struct Place {
    std::uint32_t name_offset;
    // The record's line, its number in of_lines_; or kOfNoLine and its place in of_no_line_.
    std::uint32_t kept;
  };
  std::vector<Place> places_;
  std::vector<ItemRecord> of_lines_;    // the first record of each line
  std::vector<ItemRecord> of_no_line_;  // every record of no line
  // The numbers of the lines by the line each record was pushed with, kNoLine where none.
  std::vector<std::uint32_t> number_of_line_;
};

// The hoard as data, beside the result fields: the exact number of coins of each kind (cp,
// sp, ep, gp, pp) and one record per line of each list, in the lists' order. Up to 2^24
// coins of a kind the coins equal their single-precision fields; beyond, the records hold the
// exact count while the field shows the rounded one, so sums of the records may differ from
// TotalValue by that rounding. The values of the valuables add up to their fields' totals.
struct PressRecords {
  std::array<std::int64_t, kCoinKinds.size()> coins{};
  ValuableRecords gems;
  ValuableRecords jewelry;
  ValuableRecords specials;
  std::vector<ItemRecord> magic_items;
};

// The list field a record of kind names its line in.
std::string ResultFields::*ListOf(ItemKind kind);

// The name of record in fields, the fields it was recorded from; an empty name when the text
// no longer holds it (a field edited since), so a stale record never reads past its text.
std::string_view NameOf(const ResultFields& fields, const ItemRecord& record);

// The records of every list.
std::size_t ItemCount(const PressRecords& records);

// Calls valuable(list, at) for every valuable, the record at of its list, then magic(record)
// for every magic item, of the items numbered from first to before end in the window's order:
// gems, jewelry, specials, magic items.
template <typename ValuableFunction, typename MagicFunction>
void ForEachItem(const PressRecords& records, std::size_t first, std::size_t end,
                 ValuableFunction&& valuable, MagicFunction&& magic) {
  std::size_t start = 0;  // the number of the list's first item
  // The records of a list of size records that are in the range, as places in the list.
  const auto in_range = [&](std::size_t size) {
    const auto place = [&](std::size_t number) {
      return std::clamp(number, start, start + size) - start;
    };
    const std::pair range(place(first), place(end));
    start += size;
    return range;
  };
  for (const ValuableRecords* list : {&records.gems, &records.jewelry, &records.specials}) {
    const auto [from, to] = in_range(list->size());
    for (std::size_t at = from; at < to; ++at) valuable(*list, at);
  }
  const auto [from, to] = in_range(records.magic_items.size());
  for (std::size_t at = from; at < to; ++at) magic(records.magic_items[at]);
}

// The value of the coins in hundredths of a gold piece (cp 1, sp 10, ep 50, gp 100, pp 500),
// exact where the field's single precision rounds.
std::int64_t CoinValueCents(const PressRecords& records);

}  // namespace hoard

#endif  // HOARD_CORE_PRESS_RECORDS_H_
