#include "core/shares.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>

#include "core/in_parts.h"
#include "platform/huge_pages.h"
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

// The distinct values of the valuables, each with an index of its own (0, 1, ... as they are
// first seen), in a table with open addressing: a hoard's valuables have few values (1628
// among the 3 million of the largest press) however many the valuables.
class ValueIndices {
 public:
  // The index of value; a new one for a value not seen before.
  std::uint32_t IndexOf(std::int64_t value) {
    if (2 * (values_.size() + 1) > slots_.size()) Grow();
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = SlotOf(value, mask);; slot = (slot + 1) & mask) {
      const std::uint32_t held = slots_[slot];
      if (held == 0) {
        values_.push_back(value);
        slots_[slot] = static_cast<std::uint32_t>(values_.size());
        return slots_[slot] - 1;
      }
      if (values_[held - 1] == value) return held - 1;
    }
  }

  // The values by their index.
  const std::vector<std::int64_t>& values() const { return values_; }

 private:
  static std::size_t SlotOf(std::int64_t value, std::size_t mask) {
    const std::uint64_t hash = static_cast<std::uint64_t>(value) * 0x9e3779b97f4a7c15ULL;
    return static_cast<std::size_t>(hash ^ (hash >> 32)) & mask;
  }

  // Doubles the slots and places every value again.
  void Grow() {
    slots_.assign(std::max<std::size_t>(64, 2 * slots_.size()), 0);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t index = 0; index < values_.size(); ++index) {
      std::size_t slot = SlotOf(values_[index], mask);
      while (slots_[slot] != 0) slot = (slot + 1) & mask;
      slots_[slot] = static_cast<std::uint32_t>(index + 1);
    }
  }

  std::vector<std::uint32_t> slots_;  // the index of a value plus one; 0 where none is
  std::vector<std::int64_t> values_;
};

// The lines of the valuables in the order they are handed out, largest value first: the
// distinct values, largest first, each with the count of its valuables, and by line the place
// of its value among them. Equal values are handed out in list order, so that the k-th
// valuable of a value in the lists takes the k-th place of its value.
struct HandOutOrder {
  std::vector<std::pair<std::int64_t, std::uint32_t>> values;
  std::vector<std::uint32_t> value_of_line;
};

HandOutOrder LargestFirst(const PressRecords& records, const ValuableLines& lines) {
  ValueIndices indices;
  std::vector<std::uint32_t> index_of_line(lines.firsts.size());
  std::vector<std::uint32_t> counts;  // by index
  for (std::uint32_t line = 0; line < lines.firsts.size(); ++line) {
    const std::uint32_t index = indices.IndexOf(ValuableAt(records, lines.firsts[line]).value);
    if (index == counts.size()) counts.push_back(0);
    counts[index] += lines.counts[line];
    index_of_line[line] = index;
  }
  const std::vector<std::int64_t>& values = indices.values();
  std::vector<std::uint32_t> largest_first(values.size());
  std::iota(largest_first.begin(), largest_first.end(), 0);
  std::sort(largest_first.begin(), largest_first.end(),
            [&values](std::uint32_t a, std::uint32_t b) { return values[a] > values[b]; });
  HandOutOrder order;
  std::vector<std::uint32_t> place_of_index(values.size());
  for (const std::uint32_t index : largest_first) {
    place_of_index[index] = static_cast<std::uint32_t>(order.values.size());
    order.values.emplace_back(values[index], counts[index]);
  }
  order.value_of_line.resize(index_of_line.size());
  for (std::size_t line = 0; line < index_of_line.size(); ++line) {
    order.value_of_line[line] = place_of_index[index_of_line[line]];
  }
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
// largest shortfall per portion, the earliest of equals. No two shares have the same rank.
constexpr Wide kIndices = 128;
static_assert(kMostShares <= kIndices);

// The shares' ranks in a tournament: each node of a binary tree over the shares holds the
// lower rank of its two children, so that the root holds the lowest. Raising the lowest rank
// plays its path to the root again with the raised rank in hand, one comparison a level and
// no branch on which way to go, where a heap would guess at each level which child to follow.
class RankTournament {
 public:
  explicit RankTournament(const std::vector<Wide>& ranks) {
    while (leaves_ < ranks.size()) leaves_ *= 2;
    // Above every rank a share reaches (its value per half times kHalvesInEveryPortion and
    // kIndices stays below 2^(63 + 28 + 7)), so that no filler ever wins.
    nodes_.resize(2 * leaves_, Wide{1} << 126);
    std::copy(ranks.begin(), ranks.end(), nodes_.begin() + static_cast<std::ptrdiff_t>(leaves_));
    for (std::size_t node = leaves_; node-- > 1;) {
      nodes_[node] = std::min(nodes_[2 * node], nodes_[2 * node + 1]);
    }
  }

  // The share of the lowest rank.
  std::size_t Lowest() const { return static_cast<std::size_t>(nodes_[1] % kIndices); }

  // Whether every rank of the first shares is below the lowest plus step.
  bool WithinOneStep(std::size_t shares, Wide step) const {
    const Wide lowest = nodes_[1];
    return std::all_of(nodes_.begin() + static_cast<std::ptrdiff_t>(leaves_),
                       nodes_.begin() + static_cast<std::ptrdiff_t>(leaves_ + shares),
                       [&](Wide rank) { return rank - lowest < step; });
  }

  // Hands the valuables at the places from next to end of the hand-out to the first shares
  // in turns, each raising its share's rank by step, as RaiseLowest would one by one: where
  // every rank is below the lowest plus step (WithinOneStep), each share's next rank is above
  // every rank now held, so the shares take the valuables lowest rank first, round after round.
  void HandOutInTurns(std::size_t shares, Wide step, std::size_t next, std::size_t end,
                      std::vector<std::uint8_t>& holder, std::vector<std::size_t>& held) {
    std::vector<std::size_t> turns(shares);
    std::iota(turns.begin(), turns.end(), 0);
    std::sort(turns.begin(), turns.end(),
              [this](std::size_t a, std::size_t b) { return Leaf(a) < Leaf(b); });
    const std::size_t valuables = end - next;
    for (std::size_t turn = 0; next != end; ++next) {
      holder[next] = static_cast<std::uint8_t>(turns[turn]);
      turn = turn + 1 == shares ? 0 : turn + 1;
    }
    for (std::size_t turn = 0; turn < shares; ++turn) {
      const std::size_t taken = valuables / shares + (turn < valuables % shares ? 1 : 0);
      held[turns[turn]] += taken;
      Leaf(turns[turn]) += static_cast<Wide>(taken) * step;
    }
    for (std::size_t node = leaves_; node-- > 1;) {
      nodes_[node] = std::min(nodes_[2 * node], nodes_[2 * node + 1]);
    }
  }

  // Adds raise to the lowest rank.
  void RaiseLowest(Wide raise) {
    std::size_t node = leaves_ + Lowest();
    Wide rank = nodes_[node] + raise;
    nodes_[node] = rank;
    for (; node > 1; node /= 2) {
      rank = std::min(rank, nodes_[node ^ 1]);
      nodes_[node / 2] = rank;
    }
  }

 private:
  Wide& Leaf(std::size_t share) { return nodes_[leaves_ + share]; }
  Wide Leaf(std::size_t share) const { return nodes_[leaves_ + share]; }

  std::size_t leaves_ = 1;
  // By node: 1 the root, node n's children 2n and 2n + 1, the shares' own from leaves_ on.
  std::vector<Wide> nodes_;
};

// The share of each place of the hand-out (HandOutOrder), and how many valuables each share
// holds. The ranks play in a tournament, so that a valuable costs a few comparisons of whole
// numbers however many the shares.
std::vector<std::uint8_t> HoldersByPlace(const HandOutOrder& order,
                                         const std::vector<SharePart>& parts,
                                         std::vector<std::size_t>& held) {
  std::vector<Wide> steps;  // what a gold piece adds to each share's rank
  std::vector<Wide> ranks;
  for (std::size_t share = 0; share < parts.size(); ++share) {
    steps.push_back(kHalvesInEveryPortion / parts[share].share.halves * kIndices);
    ranks.push_back(static_cast<Wide>(share));
  }
  RankTournament tournament(ranks);
  // With equal portions a valuable raises every share's rank alike, so that the many
  // valuables of one value go round the shares in turns once their ranks are close.
  const bool equal_portions = std::all_of(parts.begin(), parts.end(), [&](const SharePart& part) {
    return part.share.halves == parts.front().share.halves;
  });
  const std::size_t shares = parts.size();
  std::size_t valuables = 0;
  for (const auto& value : order.values) valuables += value.second;
  std::vector<std::uint8_t> holders;
  ResizeOnHugePages(holders, valuables);
  std::size_t next = 0;
  for (const auto& [value, count] : order.values) {
    const std::size_t end = next + count;
    while (next != end) {
      if (equal_portions && end - next > shares &&
          tournament.WithinOneStep(shares, value * steps[0])) {
        tournament.HandOutInTurns(shares, value * steps[0], next, end, holders, held);
        next = end;
      }
      // One round one by one, then a look at the ranks again.
      for (std::size_t round = 0; round < shares && next != end; ++round, ++next) {
        const std::size_t share = tournament.Lowest();
        tournament.RaiseLowest(value * steps[share]);
        holders[next] = static_cast<std::uint8_t>(share);
        ++held[share];
      }
    }
  }
  return holders;
}

// The lines of the valuables at positions, each with how many of them are on it, in the order
// of their first valuables; counts, by line, is all 0 and is left so.
std::vector<LineCount> CountedLines(const std::vector<std::uint32_t>& positions,
                                    const std::vector<std::uint32_t>& line_of,
                                    std::vector<std::uint32_t>& counts) {
  std::vector<LineCount> lines;
  for (const std::uint32_t position : positions) {
    const std::uint32_t line = line_of[position];
    if (counts[line]++ == 0) lines.push_back({line, 0});
  }
  for (LineCount& line : lines) line.count = std::exchange(counts[line.line], 0);
  return lines;
}

// The parts the split's work over the valuables is cut into, and the fewest valuables worth
// cutting it for.
constexpr std::size_t kParts = kWorkParts;
constexpr std::size_t kValuablesForParts = std::size_t{1} << 16;

// Where a walk over the valuables in list order stands: by value, the place in the hand-out
// of its next valuable; by share, where the position of its next valuable goes, and the
// value and the weight of the valuables it was given on the way.
struct Walk {
  std::vector<std::uint32_t> places;
  std::vector<std::uint32_t*> ends;
  std::vector<std::int64_t> values;
  std::vector<std::int64_t> weights;
};

// The hand-out as Split reads it: the lines of the valuables, the values of the lines, the
// holders of the places, and by line the value and the weight of each of its valuables.
struct HandOut {
  const ValuableLines& lines;
  const HandOutOrder& order;
  const std::vector<std::uint8_t>& holders;
  std::vector<std::pair<std::int64_t, std::int64_t>> line_sums;
};

// Gives each valuable from position begin to end to its share.
void WalkValuables(const HandOut& hand_out, std::uint32_t begin, std::uint32_t end, Walk& walk) {
  for (std::uint32_t position = begin; position < end; ++position) {
    const std::uint32_t line = hand_out.lines.line_of[position];
    const std::size_t share = hand_out.holders[walk.places[hand_out.order.value_of_line[line]]++];
    *walk.ends[share]++ = position;
    walk.values[share] += hand_out.line_sums[line].first;
    walk.weights[share] += hand_out.line_sums[line].second;
  }
}

// Where a walk that stands at position begin as walk does stands at position end, found by
// counting rather than writing.
Walk WalkedOn(const HandOut& hand_out, const Walk& walk, std::uint32_t begin, std::uint32_t end) {
  Walk on{walk.places, walk.ends, std::vector<std::int64_t>(walk.values.size()),
          std::vector<std::int64_t>(walk.weights.size())};
  for (std::uint32_t position = begin; position < end; ++position) {
    ++on.places[hand_out.order.value_of_line[hand_out.lines.line_of[position]]];
  }
  for (std::size_t value = 0; value < on.places.size(); ++value) {
    for (std::uint32_t place = walk.places[value]; place < on.places[value]; ++place) {
      ++on.ends[hand_out.holders[place]];
    }
  }
  return on;
}

// Hands every valuable to a share, and gives each share the positions of its valuables in
// list order, the counts of their lines, their value and their weight, read by line rather
// than from each record. Parts of the valuables are walked at once, and the lines of parts of
// the shares counted at once.
void HandOutValuables(const PressRecords& records, HoardSplit& split) {
  std::vector<SharePart>& parts = split.parts;
  const std::size_t shares = parts.size();
  const ValuableLines lines = LinesOfValuables(records);
  const HandOutOrder order = LargestFirst(records, lines);
  std::vector<std::size_t> held(shares);  // valuables per share
  const std::vector<std::uint8_t> holders = HoldersByPlace(order, parts, held);
  HandOut hand_out{lines, order, holders, {}};
  hand_out.line_sums.reserve(lines.firsts.size());
  for (const std::uint32_t first : lines.firsts) {
    const ItemRecord& valuable = ValuableAt(records, first);
    hand_out.line_sums.emplace_back(valuable.value, valuable.weight_cn);
  }
  // Each share's list sized at once and filled through a pointer.
  Walk start{std::vector<std::uint32_t>(order.values.size()), std::vector<std::uint32_t*>(shares),
             std::vector<std::int64_t>(shares), std::vector<std::int64_t>(shares)};
  for (std::uint32_t value = 0, place = 0; value < order.values.size(); ++value) {
    start.places[value] = place;
    place += order.values[value].second;
  }
  // The lists of parts of the shares sized at once: millions of positions in fresh memory,
  // whose pages cost more than the rest.
  const std::size_t count = lines.line_of.size();
  InParts(count >= kValuablesForParts, [&](std::size_t part) {
    for (std::size_t share = shares * part / kParts; share < shares * (part + 1) / kParts;
         ++share) {
      parts[share].valuables.resize(held[share]);
    }
  });
  for (std::size_t share = 0; share < shares; ++share) {
    start.ends[share] = parts[share].valuables.data();
  }
  // The parts of the valuables walked at once, each from where the walk before it ends.
  const auto bound = [count](std::size_t part) {
    return static_cast<std::uint32_t>(count * part / kParts);
  };
  std::vector<Walk> walks{std::move(start)};
  for (std::size_t part = 1; part < kParts; ++part) {
    walks.push_back(WalkedOn(hand_out, walks.back(), bound(part - 1), bound(part)));
  }
  InParts(count >= kValuablesForParts, [&](std::size_t part) {
    WalkValuables(hand_out, bound(part), bound(part + 1), walks[part]);
  });
  for (std::size_t share = 0; share < shares; ++share) {
    for (const Walk& walk : walks) {
      parts[share].valuables_value += walk.values[share];
      parts[share].weight_cn += walk.weights[share];
    }
  }
  InParts(count >= kValuablesForParts, [&](std::size_t part) {
    std::vector<std::uint32_t> counts(lines.firsts.size());
    for (std::size_t share = shares * part / kParts; share < shares * (part + 1) / kParts;
         ++share) {
      parts[share].lines = CountedLines(parts[share].valuables, lines.line_of, counts);
    }
  });
  split.first_of_line = lines.firsts;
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

ItemRecord ValuableAt(const PressRecords& records, std::uint32_t position) {
  std::size_t at = position;
  if (at < records.gems.size()) return records.gems[at];
  at -= records.gems.size();
  if (at < records.jewelry.size()) return records.jewelry[at];
  return records.specials[at - records.jewelry.size()];
}

ValuableLines LinesOfValuables(const PressRecords& records) {
  ValuableLines lines;
  ReserveOnHugePages(lines.line_of, ValuableCount(records));
  const auto new_line = [&lines] {
    lines.firsts.push_back(static_cast<std::uint32_t>(lines.line_of.size()));
    lines.counts.push_back(0);
    return static_cast<std::uint32_t>(lines.firsts.size() - 1);
  };
  for (const auto* list : {&records.gems, &records.jewelry, &records.specials}) {
    // By line of the list (ValuableRecords::LineOf), its number among the valuables' lines.
    // The list numbers its lines in the order they first appear, so that a line not seen
    // before is the next one, and only the lines are read, not the whole records.
    std::vector<std::uint32_t> numbers(list->LineCount());
    std::uint32_t seen = 0;
    for (std::size_t at = 0; at < list->size(); ++at) {
      const std::uint32_t line_of_list = list->LineOf(at);
      std::uint32_t line = 0;
      if (line_of_list == ItemRecord::kNoLine) {
        line = new_line();
      } else if (line_of_list == seen) {
        line = numbers[seen++] = new_line();
      } else {
        line = numbers[line_of_list];
      }
      ++lines.counts[line];
      lines.line_of.push_back(line);
    }
  }
  return lines;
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
  CoinCounts pools = records.coins;
  if (options.sell_valuables) {
    ForEachValuable(records, [&](std::uint32_t, const ItemRecord& valuable) {
      valuables_value += valuable.value;
      split.hoard_weight_cn += valuable.weight_cn;
    });
    split.sold_count = static_cast<std::int64_t>(ValuableCount(records));
    split.sold_value = valuables_value;
    pools[kGoldPieces] += valuables_value;
  } else {
    // The hoard's valuables are those of the shares.
    HandOutValuables(records, split);
    for (const SharePart& part : split.parts) {
      valuables_value += part.valuables_value;
      split.hoard_weight_cn += part.weight_cn;
    }
  }
  split.hoard_weight_cn += CountOf(records.coins);
  split.hoard_value_cents = CentsOf(records.coins) + valuables_value * kCentsPerGoldPiece;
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
