#include "core/shares.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <unordered_map>
#include <utility>

#include "text/number_forms.h"

namespace hoard {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kPortions = "0.5, 1, 1.5 ... 10";
constexpr std::size_t kGoldPieces = 3;  // the place of gp among the coins

bool HasControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
}

// " \"text\"" for a message, or nothing where text would break its line.
std::string QuotedForMessage(std::string_view text) {
  if (HasControlCharacter(text)) return "";
  return Joined({" \"", text, "\""});
}

std::string ShareAt(std::size_t index) { return "share " + std::to_string(index + 1); }

std::optional<std::string> NameProblem(std::size_t index, std::string_view name) {
  if (name.empty()) return ShareAt(index) + " has an empty name";
  if (HasControlCharacter(name)) return ShareAt(index) + "'s name holds a control character";
  if (name.find_first_of(",=") != std::string_view::npos) {
    return ShareAt(index) + "'s name" + QuotedForMessage(name) + " holds a ',' or an '='";
  }
  if (name.find_first_not_of("0123456789") == std::string_view::npos) {
    return ShareAt(index) + "'s name" + QuotedForMessage(name) +
           " has no character that is not a digit";
  }
  return std::nullopt;
}

std::string TooMany(std::size_t count) {
  return "there are " + std::to_string(count) + " shares; at most " + std::to_string(kMostShares) +
         " share a hoard";
}

std::variant<std::vector<Share>, std::string> CountedShares(std::string_view count) {
  const std::optional<std::size_t> number = WholeNumber<std::size_t>(count);
  if (!number || *number == 0 || *number > kMostShares) {
    return "the count of shares must be from 1 to " + std::to_string(kMostShares) + ", not " +
           std::string(count);
  }
  std::vector<Share> shares(*number);
  for (std::size_t i = 0; i < shares.size(); ++i) shares[i].name = "Share " + std::to_string(i + 1);
  return shares;
}

// The ranks of the shares (HandOutValuables), exact beyond 64 bits.
__extension__ using Wide = __int128;

// floor(amount * halves / total) without the product, which could overflow.
// REQUIRES: amount >= 0, 0 < halves <= total
std::int64_t PartOf(std::int64_t amount, std::int64_t halves, std::int64_t total) {
  return amount / total * halves + amount % total * halves / total;
}

// Divides each kind of coin of pools among the parts, platinum first, so that with make
// change what is left of a kind joins the pool of the next smaller kind.
void SplitCoins(CoinCounts pools, std::int64_t total_halves, HoardSplit& split) {
  for (std::size_t kind = pools.size(); kind-- > 0;) {
    std::int64_t given = 0;
    for (SharePart& part : split.parts) {
      part.coins[kind] = PartOf(pools[kind], part.share.halves, total_halves);
      given += part.coins[kind];
    }
    const std::int64_t rest = pools[kind] - given;
    if (split.options.make_change && kind > 0) {
      split.changed[kind] = rest;
      pools[kind - 1] += rest * (kCoinCents[kind] / kCoinCents[kind - 1]);
    } else {
      split.leftover[kind] = rest;
    }
  }
}

// Calls valuable(position, record) for every valuable, in list order.
template <typename ValuableFunction>
void ForEachValuable(const PressRecords& records, ValuableFunction&& valuable) {
  std::uint32_t position = 0;
  for (const auto* list : {&records.gems, &records.jewelry, &records.specials}) {
    for (const ItemRecord& record : *list) valuable(position++, record);
  }
}

// The valuables in the order they are handed out, largest value first, equal values in list
// order: the distinct values, largest first, each with its count, and the positions of the
// valuables in that order. A counting sort by value, as the values of a hoard's valuables are
// few (1628 among the 3 million of the largest press) however many the valuables; the runs of
// equal values spare the hand-out a look at each record.
struct HandOutOrder {
  std::vector<std::pair<std::int64_t, std::uint32_t>> values;
  std::vector<std::uint32_t> positions;
};

HandOutOrder LargestFirst(const PressRecords& records) {
  std::unordered_map<std::int64_t, std::uint32_t> places;  // valuables of a value, then its place
  ForEachValuable(
      records, [&places](std::uint32_t, const ItemRecord& valuable) { ++places[valuable.value]; });
  HandOutOrder order{{places.begin(), places.end()}, {}};
  std::sort(order.values.begin(), order.values.end(), std::greater<>());
  std::uint32_t place = 0;
  for (const auto& [value, count] : order.values) {
    places[value] = place;
    place += count;
  }
  order.positions.resize(place);
  ForEachValuable(records, [&](std::uint32_t position, const ItemRecord& valuable) {
    order.positions[places[valuable.value]++] = position;
  });
  return order;
}

// Every portion divides this many halves: a share's value per half, times it, is whole.
constexpr std::int64_t kHalvesInEveryPortion = [] {
  std::int64_t multiple = 1;
  for (std::int64_t halves = 2; halves <= kMostHalves; ++halves) {
    multiple = std::lcm(multiple, halves);
  }
  return multiple;
}();

// A share's rank among the shares is the value of its valuables per half, made whole by
// kHalvesInEveryPortion, times kIndices, plus its index: the lowest rank is the share with the
// largest shortfall per portion, the earliest of equals.
constexpr Wide kIndices = 128;
static_assert(kMostShares <= kIndices);

// Adds raise to the lowest of ranks, a heap with the lowest first, and keeps it a heap: the
// raised rank sinks below each lower child, as std::pop_heap and std::push_heap would move it
// with twice the comparisons.
void RaiseLowest(std::vector<Wide>& ranks, Wide raise) {
  const Wide raised = ranks.front() + raise;
  std::size_t at = 0;
  for (std::size_t child = 1; child < ranks.size(); child = 2 * at + 1) {
    if (child + 1 < ranks.size() && ranks[child + 1] < ranks[child]) ++child;
    if (raised < ranks[child]) break;
    ranks[at] = ranks[child];
    at = child;
  }
  ranks[at] = raised;
}

// Hands every valuable to a share, and gives each share the positions of its valuables in
// list order, their value and their weight. The ranks wait in a heap, so that a valuable costs
// a few comparisons of whole numbers however many the shares.
void HandOutValuables(const PressRecords& records, HoardSplit& split) {
  std::vector<SharePart>& parts = split.parts;
  std::vector<Wide> steps;  // what a gold piece adds to each share's rank
  std::vector<Wide> ranks;  // ascending, so already a heap
  for (std::size_t share = 0; share < parts.size(); ++share) {
    steps.push_back(kHalvesInEveryPortion / parts[share].share.halves * kIndices);
    ranks.push_back(static_cast<Wide>(share));
  }
  std::vector<std::uint8_t> holder(ValuableCount(records));
  std::vector<std::size_t> held(parts.size());  // valuables per share
  const HandOutOrder order = LargestFirst(records);
  auto next = order.positions.begin();
  for (const auto& [value, count] : order.values) {
    for (const auto end = next + count; next != end; ++next) {
      const auto share = static_cast<std::size_t>(ranks.front() % kIndices);
      RaiseLowest(ranks, value * steps[share]);
      holder[*next] = static_cast<std::uint8_t>(share);
      ++held[share];
    }
  }
  for (std::size_t share = 0; share < parts.size(); ++share) {
    parts[share].valuables.reserve(held[share]);
  }
  ForEachValuable(records, [&](std::uint32_t position, const ItemRecord& valuable) {
    SharePart& part = parts[holder[position]];
    part.valuables.push_back(position);
    part.valuables_value += valuable.value;
    part.weight_cn += valuable.weight_cn;
  });
}

}  // namespace

std::string_view TrimmedName(std::string_view text) {
  const std::size_t start = text.find_first_not_of(kBlanks);
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(kBlanks) - start + 1);
}

std::optional<int> ParsePortion(std::string_view text) {
  const bool half = text.ends_with(".5");
  const std::string_view whole = text.substr(0, text.size() - (half ? 2 : 0));
  if (whole.size() > 1 && whole.front() == '0') return std::nullopt;
  const std::optional<int> number = WholeNumber<int>(whole);
  if (!number || *number > kMostHalves / 2) return std::nullopt;
  const int halves = 2 * *number + (half ? 1 : 0);
  if (halves < 1 || halves > kMostHalves) return std::nullopt;
  return halves;
}

std::string PortionText(int halves) {
  return std::to_string(halves / 2) + (halves % 2 != 0 ? ".5" : "");
}

std::optional<std::string> SharesProblem(const std::vector<Share>& shares) {
  if (shares.empty()) return "there are no shares";
  if (shares.size() > kMostShares) return TooMany(shares.size());
  for (std::size_t i = 0; i < shares.size(); ++i) {
    if (auto problem = NameProblem(i, shares[i].name)) return problem;
    for (std::size_t earlier = 0; earlier < i; ++earlier) {
      if (shares[earlier].name == shares[i].name) {
        return "the name \"" + shares[i].name + "\" is given to " + ShareAt(earlier) + " and " +
               ShareAt(i);
      }
    }
    if (shares[i].halves < 1 || shares[i].halves > kMostHalves) {
      return ShareAt(i) + "'s portion is not one of " + std::string(kPortions);
    }
  }
  return std::nullopt;
}

std::variant<std::vector<Share>, std::string> ParseShares(std::string_view spec) {
  const std::string_view whole = TrimmedName(spec);
  if (whole.empty()) {
    return "no shares are given: give a count from 1 to " + std::to_string(kMostShares) +
           " or names separated by commas";
  }
  if (whole.find_first_not_of("0123456789") == std::string_view::npos) {
    return CountedShares(whole);
  }
  const auto commas = static_cast<std::size_t>(std::count(whole.begin(), whole.end(), ','));
  if (commas >= kMostShares) return TooMany(commas + 1);
  std::vector<Share> shares;
  for (std::string_view rest = whole;;) {
    const std::string_view piece = rest.substr(0, rest.find(','));
    const std::size_t equals = piece.find('=');
    Share& share = shares.emplace_back(Share{std::string(TrimmedName(piece.substr(0, equals))), 2});
    if (equals != std::string_view::npos) {
      const std::string_view portion = TrimmedName(piece.substr(equals + 1));
      const std::optional<int> halves = ParsePortion(portion);
      if (!halves) {
        return ShareAt(shares.size() - 1) + "'s portion" + QuotedForMessage(portion) +
               " is not one of " + std::string(kPortions);
      }
      share.halves = *halves;
    }
    if (piece.size() == rest.size()) break;
    rest.remove_prefix(piece.size() + 1);
  }
  if (auto problem = SharesProblem(shares)) return *std::move(problem);
  return shares;
}

std::string SharesSpec(const std::vector<Share>& shares) {
  std::string spec;
  for (const Share& share : shares) {
    if (!spec.empty()) spec += ',';
    spec += share.name;
    if (share.halves != 2) spec += "=" + PortionText(share.halves);
  }
  return spec;
}

std::size_t ValuableCount(const PressRecords& records) {
  return records.gems.size() + records.jewelry.size() + records.specials.size();
}

const ItemRecord& ValuableAt(const PressRecords& records, std::uint32_t position) {
  std::size_t at = position;
  if (at < records.gems.size()) return records.gems[at];
  at -= records.gems.size();
  if (at < records.jewelry.size()) return records.jewelry[at];
  return records.specials[at - records.jewelry.size()];
}

std::int64_t CentsOf(const CoinCounts& coins) {
  return std::inner_product(coins.begin(), coins.end(), kCoinCents.begin(), std::int64_t{0});
}

std::int64_t CountOf(const CoinCounts& coins) {
  return std::accumulate(coins.begin(), coins.end(), std::int64_t{0});
}

HoardSplit Split(const PressRecords& records, const std::vector<Share>& shares,
                 SplitOptions options) {
  HoardSplit split;
  split.options = options;
  std::int64_t total_halves = 0;
  for (const Share& share : shares) {
    split.parts.emplace_back().share = share;
    total_halves += share.halves;
  }
  std::int64_t valuables_value = 0;
  ForEachValuable(records, [&](std::uint32_t, const ItemRecord& valuable) {
    valuables_value += valuable.value;
    split.hoard_weight_cn += valuable.weight_cn;
  });
  split.hoard_weight_cn += CountOf(records.coins);
  split.hoard_value_cents = CentsOf(records.coins) + valuables_value * kCentsPerGoldPiece;
  CoinCounts pools = records.coins;
  if (options.sell_valuables) {
    split.sold_count = static_cast<std::int64_t>(ValuableCount(records));
    split.sold_value = valuables_value;
    pools[kGoldPieces] += valuables_value;
  } else {
    HandOutValuables(records, split);
  }
  SplitCoins(pools, total_halves, split);
  std::int64_t experience = 0;
  for (SharePart& part : split.parts) {
    part.experience =
        PartOf(split.hoard_value_cents, part.share.halves, total_halves * kCentsPerGoldPiece);
    experience += part.experience;
    part.value_cents = CentsOf(part.coins) + part.valuables_value * kCentsPerGoldPiece;
    part.weight_cn += CountOf(part.coins);
  }
  split.experience_lost_cents = split.hoard_value_cents - experience * kCentsPerGoldPiece;
  return split;
}

}  // namespace hoard
