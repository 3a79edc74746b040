#include "app/listing.h"

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string_view>
#include <unordered_map>

#include "dice/number_forms.h"

namespace hoard {
namespace {

constexpr std::int64_t kCentsPerGoldPiece = 100;

// The most characters two whole numbers and a line break add to a line.
constexpr std::size_t kNumbersAndBreak = 2 * 20 + 2;

// Joins one line per valuable, with a line break between them. The text is reserved once for
// its longest possible size: the names, the fixed pieces and the numbers.
template <typename AppendLine>
std::string JoinLines(const ValuableList& valuables, std::size_t fixed_bytes,
                      AppendLine append_line) {
  std::size_t bytes = 0;
  for (const std::string& name : valuables.names) bytes += name.size();
  bytes += valuables.names.size() * (fixed_bytes + kNumbersAndBreak);
  std::string text;
  text.reserve(bytes);
  for (std::size_t i = 0; i < valuables.names.size(); ++i) {
    if (i > 0) text += kLineBreak;
    text += valuables.names[i];
    append_line(text, i);
  }
  return text;
}

// "Star Opal = 2000 gold pieces", "Crown = 20000 gold pieces". Values are never negative, so
// the signed form of a gem's value after " =" reads the same as " = " and the plain form.
constexpr std::string_view kEquals = " = ";
constexpr std::string_view kGoldPieces = " gold pieces";
constexpr std::string_view kEncumbrance = " gold pieces, encumbrance ";
constexpr std::string_view kCn = " cn";

std::string ValueLines(const ValuableList& valuables) {
  return JoinLines(valuables, kEquals.size() + kGoldPieces.size(),
                   [&](std::string& text, std::size_t i) {
                     text += kEquals;
                     AppendPlainForm(text, valuables.values[i]);
                     text += kGoldPieces;
                   });
}

// "Statuette = 700 gold pieces, encumbrance 35 cn"
std::string SpecialLines(const ValuableList& specials) {
  return JoinLines(specials, kEquals.size() + kEncumbrance.size() + kCn.size(),
                   [&](std::string& text, std::size_t i) {
                     text += kEquals;
                     AppendPlainForm(text, specials.values[i]);
                     text += kEncumbrance;
                     AppendPlainForm(text, specials.encumbrances[i]);
                     text += kCn;
                   });
}

std::string MagicItemLines(const std::vector<std::string>& items) {
  std::string text;
  std::size_t bytes = 0;
  for (const std::string& item : items) bytes += item.size() + 2;
  text.reserve(bytes);
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].empty()) continue;
    text += items[i];
    if (i + 1 < items.size()) text += kLineBreak;
  }
  return text;
}

}  // namespace

void MergeEqualItems(std::vector<std::string>& items) {
  // One pass finds each text's first position and how often it occurs; a second rewrites.
  // Keys view the first occurrences, which the first pass never changes.
  std::unordered_map<std::string_view, std::size_t> first_of;
  first_of.reserve(items.size());
  std::vector<int> copies(items.size(), 0);
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].empty()) continue;
    const auto [it, inserted] = first_of.try_emplace(items[i], i);
    ++copies[it->second];
    if (!inserted) items[i].clear();
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    std::string& item = items[i];
    // A merged text starts with its count, whose signed-form blank is the one dropped; any
    // other text drops a blank it begins with itself.
    if (copies[i] > 1) {
      item.insert(0, PlainForm(copies[i]) + "x ");
    } else if (!item.empty() && item.front() == ' ') {
      item.erase(0, 1);
    }
  }
}

float CoinValue(const RollTotals& totals) {
  const float cp = totals.coins[0].value_or(0.0f);
  const float sp = totals.coins[1].value_or(0.0f);
  const float ep = totals.coins[2].value_or(0.0f);
  const float gp = totals.coins[3].value_or(0.0f);
  const float pp = totals.coins[4].value_or(0.0f);
  return cp / 100 + sp / 10 + ep / 2 + gp + pp * 5;
}

std::string TotalValueText(float coin_value, std::int64_t valuables) {
  // Below 10,000,000 the coin value is read as its field shows it (7 significant digits), so
  // that single-precision noise such as 0.0700000003 does not reach the grand total. From
  // there on every single-precision number is whole.
  std::int64_t cents;
  if (coin_value >= 1e7f) {
    cents = static_cast<std::int64_t>(coin_value) * kCentsPerGoldPiece;
  } else {
    cents = std::llround(PlainFormValue(coin_value) * kCentsPerGoldPiece);
  }
  cents += valuables * kCentsPerGoldPiece;
  std::string text = PlainForm(cents / kCentsPerGoldPiece);
  const std::int64_t fraction = cents % kCentsPerGoldPiece;
  if (fraction != 0) {
    text += '.';
    text += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
  }
  return text;
}

void WriteResultFields(PressResult result, ResultFields& fields) {
  const RollTotals& totals = result.totals;
  std::string* const coin_fields[kCoinColumnCount] = {
      &fields.cp_print, &fields.sp_print, &fields.ep_print, &fields.gp_print, &fields.pp_print};
  float all_coins = 0.0f;
  for (int coin = 0; coin < kCoinColumnCount; ++coin) {
    *coin_fields[coin] = PlainForm(totals.coins[coin]);
    all_coins += totals.coins[coin].value_or(0.0f);
  }
  fields.total_coins = PlainForm(all_coins);
  const float coin_value = CoinValue(totals);
  fields.total_coin_value = PlainForm(coin_value);

  fields.gem_print = ValueLines(result.gems);
  fields.gem_no = PlainForm(totals.gems);
  fields.gem_value = PlainForm(result.gems.total_value);
  fields.jewelry_print = ValueLines(result.jewelry);
  fields.jewelry_no = PlainForm(totals.jewelry);
  fields.jewelry_value = PlainForm(result.jewelry.total_value);
  fields.special_print = SpecialLines(result.specials);
  fields.special_no = PlainForm(totals.specials);
  fields.special_value = PlainForm(result.specials.total_value);
  fields.total_value = TotalValueText(coin_value, result.gems.total_value.value_or(0) +
                                                      result.jewelry.total_value.value_or(0) +
                                                      result.specials.total_value.value_or(0));

  std::vector<std::string> items;
  std::size_t count = 0;
  for (const auto& category : result.magic_items) count += category.size();
  items.reserve(count);
  for (auto& category : result.magic_items) {
    items.insert(items.end(), std::make_move_iterator(category.begin()),
                 std::make_move_iterator(category.end()));
  }
  MergeEqualItems(items);
  fields.magic_item = MagicItemLines(items);
}

}  // namespace hoard
