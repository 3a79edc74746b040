#include "output/split_sections.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/in_parts.h"
#include "output/documents.h"
#include "text/number_forms.h"

namespace hoard::output {
namespace {

struct GroupKey {
  ItemKind kind;
  std::string_view name;
  std::int64_t value;
  bool operator==(const GroupKey&) const = default;
};

// The value, the kind and the length and ends of the name tell most groups apart, at a
// fraction of the cost of hashing every name of millions of valuables; keys that hash alike
// are compared in full.
std::uint64_t HashOf(const GroupKey& key) {
  std::uint64_t hash = static_cast<std::uint64_t>(key.value) * 0x9e3779b97f4a7c15ULL;
  hash ^= (key.name.size() * 4 + static_cast<std::uint64_t>(key.kind)) * 0xbf58476d1ce4e5b9ULL;
  if (!key.name.empty()) {
    const auto ends = static_cast<std::uint64_t>(static_cast<unsigned char>(key.name.front()))
                          << 8 |
                      static_cast<unsigned char>(key.name.back());
    hash ^= ends * 0x94d049bb133111ebULL;
  }
  return hash ^ (hash >> 31);
}

// The groups of a hoard's valuables, numbered 0, 1, ... as they are first seen, in a table
// with open addressing: the groups are few (some thousands in the largest press) however
// many the valuables.
class GroupNumbers {
 public:
  // The number of the group of key; a new one for a group not seen before.
  std::uint32_t NumberOf(const GroupKey& key) {
    if (2 * (keys_.size() + 1) > slots_.size()) Grow();
    const std::uint64_t hash = HashOf(key);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
      Slot& slot = slots_[at];
      if (slot.number == kEmpty) {
        slot = {hash, static_cast<std::uint32_t>(keys_.size())};
        keys_.push_back(key);
        return slot.number;
      }
      if (slot.hash == hash && keys_[slot.number] == key) return slot.number;
    }
  }

  std::size_t size() const { return keys_.size(); }

  // The key of a group as first seen.
  const GroupKey& KeyOf(std::uint32_t number) const { return keys_[number]; }

 private:
  static constexpr std::uint32_t kEmpty = ~std::uint32_t{0};
  struct Slot {
    std::uint64_t hash = 0;
    std::uint32_t number = kEmpty;
  };

  // Doubles the slots and places every group again.
  void Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(std::max<std::size_t>(64, 2 * old.size()), Slot{});
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
      if (slot.number == kEmpty) continue;
      std::size_t at = slot.hash & mask;
      while (slots_[at].number != kEmpty) at = (at + 1) & mask;
      slots_[at] = slot;
    }
  }

  std::vector<Slot> slots_;
  std::vector<GroupKey> keys_;  // by number
};

// Calls work(begin, end) for parts of the shares numbered 0 to shares, in parts on threads of
// their own where the shares hold at least kLinesForParts lines (fewer cost less than starting
// the threads).
constexpr std::size_t kLinesForParts = std::size_t{1} << 14;
template <typename Work>
void ForPartsOfShares(std::size_t shares, std::size_t lines, const Work& work) {
  InParts(lines >= kLinesForParts, [&](std::size_t part) {
    work(shares * part / kWorkParts, shares * (part + 1) / kWorkParts);
  });
}

std::string SentenceOfChange(const HoardSplit& split) {
  std::string sentence = "Changed:";
  for (std::size_t kind = kCoinKinds.size(); kind-- > 1;) {
    if (split.changed[kind] == 0) continue;
    if (sentence.back() != ':') sentence += ',';
    sentence += Joined({" ", PlainForm(split.changed[kind]), " ", kCoinKinds[kind].unit, " into ",
                        PlainForm(split.changed[kind] * (kCoinCents[kind] / kCoinCents[kind - 1])),
                        " ", kCoinKinds[kind - 1].unit});
  }
  return sentence + (sentence.back() == ':' ? " nothing." : ".");
}

}  // namespace

std::vector<std::vector<ValuableGroup>> GroupedValuables(const ResultFields& fields,
                                                         const PressRecords& records,
                                                         const HoardSplit& split) {
  std::vector<std::vector<ValuableGroup>> groups(split.parts.size());
  const bool none_held = std::all_of(split.parts.begin(), split.parts.end(),
                                     [](const SharePart& part) { return part.valuables.empty(); });
  if (none_held) return groups;
  // Every group of the hoard gets a number, found once a line of the valuables: the lines as
  // the split kept them, or anew for a split made of some of its shares.
  std::optional<std::vector<std::uint32_t>> found;
  const std::vector<std::uint32_t>& first_of_line =
      !split.first_of_line.empty() ? split.first_of_line
                                   : found.emplace(LinesOfValuables(records).firsts);
  GroupNumbers numbers;
  std::vector<std::uint32_t> number_of_line;
  number_of_line.reserve(first_of_line.size());
  for (const std::uint32_t first : first_of_line) {
    const ItemRecord& valuable = ValuableAt(records, first);
    number_of_line.push_back(
        numbers.NumberOf({valuable.kind, NameOf(fields, valuable), valuable.value}));
  }
  // One share at a time, in list order, the count of each group (by number) in it, and the
  // numbers of its groups as first seen; the counts of one share stay in the caches. Parts of
  // the shares are grouped at once.
  std::size_t lines = 0;
  for (const SharePart& part : split.parts) lines += part.lines.size();
  ForPartsOfShares(groups.size(), lines, [&](std::size_t begin, std::size_t end) {
    std::vector<std::int64_t> counts(numbers.size());
    std::vector<std::uint32_t> firsts;
    for (std::size_t share = begin; share < end; ++share) {
      for (const LineCount& line : split.parts[share].lines) {
        const std::uint32_t number = number_of_line[line.line];
        if (counts[number] == 0) firsts.push_back(number);
        counts[number] += line.count;
      }
      groups[share].reserve(firsts.size());
      for (const std::uint32_t number : firsts) {
        // The name where the hoard's first valuable of the group has it, which the groups of
        // every share then read, rather than a place anywhere in the lists.
        const GroupKey& key = numbers.KeyOf(number);
        groups[share].push_back(
            {key.kind, number, key.name, key.value, std::exchange(counts[number], 0)});
      }
      firsts.clear();
    }
  });
  return groups;
}

std::string GroupLine(const ValuableGroup& group) {
  if (group.count == 1) return Joined({group.name, " = ", PlainForm(group.value), " gold pieces"});
  return Joined({PlainForm(group.count), "x ", group.name, " = ", PlainForm(group.value),
                 " gold pieces each"});
}

std::vector<SplitRow> SplitRows(const HoardSplit& split) {
  std::vector<SplitRow> rows;
  const auto coins = [](SplitRow& row, const CoinCounts& counts) {
    for (std::size_t kind = 0; kind < counts.size(); ++kind)
      row[2 + kind] = PlainForm(counts[kind]);
  };
  for (const SharePart& part : split.parts) {
    SplitRow& row = rows.emplace_back();
    row[0] = part.share.name;
    row[1] = PortionText(part.share.halves);
    coins(row, part.coins);
    row[7] = PlainForm(part.valuables.size());
    row[8] = PlainForm(part.valuables_value);
    row[9] = GoldPiecesText(part.value_cents);
    row[10] = PlainForm(part.experience);
    row[11] = PlainForm(part.weight_cn);
  }
  SplitRow& leftover = rows.emplace_back();
  leftover[0] = "Leftover";
  coins(leftover, split.leftover);
  leftover[9] = GoldPiecesText(CentsOf(split.leftover));
  leftover[10] = GoldPiecesText(split.experience_lost_cents);
  leftover[11] = PlainForm(CountOf(split.leftover));
  return rows;
}

std::vector<std::string> SplitNotes(const HoardSplit& split) {
  std::vector<std::string> notes;
  if (split.options.make_change) notes.push_back(SentenceOfChange(split));
  if (split.options.sell_valuables) {
    notes.push_back(Joined({"Sold: ", PlainForm(split.sold_count), " valuables for ",
                            PlainForm(split.sold_value), " gp."}));
  }
  const std::int64_t given = split.hoard_value_cents - split.experience_lost_cents;
  notes.push_back(
      Joined({"Experience for treasure: ", GoldPiecesText(split.hoard_value_cents),
              " points for the hoard's value, ", GoldPiecesText(given), " in the shares, ",
              GoldPiecesText(split.experience_lost_cents), " lost to rounding."}));
  notes.push_back(Joined({"The hoard weighs ", PlainForm(split.hoard_weight_cn),
                          " cn; magic items are not weighed."}));
  return notes;
}

std::string CoinsText(const CoinCounts& coins) {
  std::string text;
  for (std::size_t kind = 0; kind < coins.size(); ++kind) {
    text += Joined({kind == 0 ? "" : ", ", PlainForm(coins[kind]), " ", kCoinKinds[kind].unit});
  }
  return text;
}

}  // namespace hoard::output
