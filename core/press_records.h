#ifndef HOARD_CORE_PRESS_RECORDS_H_
#define HOARD_CORE_PRESS_RECORDS_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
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
  // writer may write such a line once and copy it. kNoLine for any other.
  std::uint32_t line = kNoLine;
  ItemKind kind = ItemKind::kGem;
  // The category that rolled a magic item; kCount where it is not known (records read from
  // the fields of a press file); unused for valuables.
  MagicCategory category = MagicCategory::kCount;
};

// The hoard as data, beside the result fields: the exact number of coins of each kind (cp,
// sp, ep, gp, pp) and one record per line of each list, in the lists' order. Up to 2^24
// coins of a kind the coins equal their single-precision fields; beyond, the records hold the
// exact count while the field shows the rounded one, so sums of the records may differ from
// TotalValue by that rounding. The values of the valuables add up to their fields' totals.
struct PressRecords {
  std::array<std::int64_t, kCoinKinds.size()> coins{};
  std::vector<ItemRecord> gems;
  std::vector<ItemRecord> jewelry;
  std::vector<ItemRecord> specials;
  std::vector<ItemRecord> magic_items;
};

// The list field a record of kind names its line in.
std::string ResultFields::*ListOf(ItemKind kind);

// The name of record in fields, the fields it was recorded from; an empty name when the text
// no longer holds it (a field edited since), so a stale record never reads past its text.
std::string_view NameOf(const ResultFields& fields, const ItemRecord& record);

// Calls item(record) for every record, in the window's order: gems, jewelry, specials, magic
// items.
template <typename ItemFunction>
void ForEachItem(const PressRecords& records, ItemFunction&& item) {
  for (const auto* list :
       {&records.gems, &records.jewelry, &records.specials, &records.magic_items}) {
    for (const ItemRecord& record : *list) item(record);
  }
}

// The value of the coins in hundredths of a gold piece (cp 1, sp 10, ep 50, gp 100, pp 500),
// exact where the field's single precision rounds.
std::int64_t CoinValueCents(const PressRecords& records);

}  // namespace hoard

#endif  // HOARD_CORE_PRESS_RECORDS_H_
