#ifndef HOARD_CORE_SHARES_H_
#define HOARD_CORE_SHARES_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/press_records.h"

namespace hoard {

// The hoard in the party's hands: its coins, valuables and experience for treasure divided
// among shares by their portions, without a lost coin, and what each share weighs. The split
// is whole-number arithmetic throughout and rolls no dice: the same records and shares give
// the same split on every machine.

// The most shares a hoard is split into, and the largest portion, in halves (a portion of 10).
inline constexpr std::size_t kMostShares = 100;
inline constexpr int kMostHalves = 20;

// One member of the party: a name and a portion counted in halves, twice the portion (1 a
// half share, 2 a full share, 20 ten full shares), so that every portion is a whole number.
struct Share {
  std::string name;
  int halves = 2;
  friend bool operator==(const Share&, const Share&) = default;
};

// Coins by kind, cp to pp.
using CoinCounts = std::array<std::int64_t, kCoinKinds.size()>;

// What the split is asked to do beyond dividing: change every leftover coin into coins of
// the next smaller kind (1 pp = 5 gp, 1 gp = 2 ep, 1 ep = 5 sp, 1 sp = 10 cp) and divide them
// again, so that only copper is left over; sell the valuables at their value and divide the
// gold pieces with the coins.
struct SplitOptions {
  bool make_change = false;
  bool sell_valuables = false;
};

// The shares of a spec, as hoard-cli's --shares takes it: a count ("4": "Share 1" to
// "Share 4", each of portion 1), or names separated by commas, each alone (portion 1) or as
// NAME=PORTION ("Aldo,Brin,Torchbearer=0.5"). Names and portions are trimmed of blanks.
// Anything else gives the one sentence that says what is wrong (no "--shares", no spec).
std::variant<std::vector<Share>, std::string> ParseShares(std::string_view spec);

// The shares spec of shares, which ParseShares reads back as them: "Aldo,Torchbearer=0.5".
// REQUIRES: !SharesProblem(shares)
std::string SharesSpec(const std::vector<Share>& shares);

// What is wrong with shares, as one sentence, or nothing: there must be 1 to kMostShares of
// them, each name not empty, distinct from the others, with a character that is not a digit
// and without ',', '=' or control characters, each portion 1 to kMostHalves halves. Names are
// taken as they stand: a front end trims what is typed (TrimmedName), as ParseShares does.
std::optional<std::string> SharesProblem(const std::vector<Share>& shares);

// text without the blanks (spaces and tabs) at its ends.
std::string_view TrimmedName(std::string_view text);

// A portion as written, "0.5", "1", "1.5" ... "10", read as halves; nothing for any other
// text ("1.0", "0.3", "11", "01").
std::optional<int> ParsePortion(std::string_view text);

// The written form of a portion of halves: 1 "0.5", 2 "1", 3 "1.5".
std::string PortionText(int halves);

// The hoard's valuables by the lines of their lists: the valuables of one line are equal but
// for where their names stand (ItemRecord::line), and a valuable listed without a line is on
// one of its own. The lines are numbered from 0 in the order of their first valuables, so
// that what is read once a line serves all its valuables.
struct ValuableLines {
  std::vector<std::uint32_t> line_of;  // by position among the valuables (ValuableAt)
  std::vector<std::uint32_t> firsts;   // by line: the position of its first valuable
  std::vector<std::uint32_t> counts;   // by line: how many valuables it holds
};

// The lines of the hoard's valuables.
ValuableLines LinesOfValuables(const PressRecords& records);

// A line of the valuables and a count of its valuables.
struct LineCount {
  std::uint32_t line = 0;
  std::uint32_t count = 0;
  friend bool operator==(const LineCount&, const LineCount&) = default;
};

// What one share receives.
struct SharePart {
  Share share;
  CoinCounts coins{};
  // The valuables it holds, as positions among the hoard's valuables (ValuableAt), ascending,
  // so in the order the lists show them.
  std::vector<std::uint32_t> valuables;
  // The lines of its valuables (ValuableLines), each with how many of them it holds, in the
  // order of their first valuables: what a writer groups them by.
  std::vector<LineCount> lines;
  std::int64_t valuables_value = 0;  // gold pieces
  std::int64_t value_cents = 0;      // coins and valuables, in hundredths of a gold piece
  std::int64_t experience = 0;       // points
  std::int64_t weight_cn = 0;        // coins and valuables, in cn; magic items are not weighed
};

// A hoard split among shares. Coins: a share of h halves among H gets floor(c * h / H) of
// each kind of which the pool holds c; the pool is the hoard's coins, with make change the
// coins changed from the kind above too, and with sell valuables the gold the valuables were
// sold for. What no share gets is the leftover, or with make change is changed, so that for
// every kind the coins of the shares, the leftover and the changed coins add up to the pool.
// Valuables go whole, largest value first (ties in list order), each to the share that holds
// the least value per half (ties to the earlier share): the share whose shortfall against its
// due part of the valuables' value, divided by its portion, is largest. So no share ends
// further from its due than the largest valuable times the largest portion over the smallest
// (with equal portions, than the largest valuable). Experience for treasure is one point per
// gold piece of the hoard's value (its coins and valuables as rolled; magic items have none)
// counted to the copper piece: a share gets floor(value * h / H) points, whoever holds which
// valuable, and what the shares do not get (less than a point per share) is lost to rounding.
struct HoardSplit {
  SplitOptions options;
  std::vector<SharePart> parts;  // one per share, in the shares' order
  CoinCounts leftover{};         // only copper with make change
  CoinCounts changed{};          // coins of each kind changed into the next smaller kind
  std::int64_t sold_count = 0;   // valuables sold (sell valuables), and the gold they fetched
  std::int64_t sold_value = 0;
  std::int64_t hoard_value_cents = 0;      // coins and valuables as rolled
  std::int64_t experience_lost_cents = 0;  // the hoard's value less the shares' points
  std::int64_t hoard_weight_cn = 0;        // coins and valuables as rolled
  // By line of the valuables (ValuableLines), the position of its first valuable; none where
  // the valuables were sold.
  std::vector<std::uint32_t> first_of_line;
};

// Splits the hoard of records among shares.
// REQUIRES: !SharesProblem(shares)
HoardSplit Split(const PressRecords& records, const std::vector<Share>& shares,
                 SplitOptions options);

// The hoard's valuables, numbered from 0 in list order: its gems, its jewelry, its specials.
std::size_t ValuableCount(const PressRecords& records);
// REQUIRES: position < ValuableCount(records)
ItemRecord ValuableAt(const PressRecords& records, std::uint32_t position);

// The worth of coins in hundredths of a gold piece, and their number (their weight in cn).
std::int64_t CentsOf(const CoinCounts& coins);
std::int64_t CountOf(const CoinCounts& coins);

}  // namespace hoard

#endif  // HOARD_CORE_SHARES_H_
