#ifndef HOARD_CORE_PRESS_H_
#define HOARD_CORE_PRESS_H_

#include <cstdint>
#include <optional>

#include "core/press_records.h"
#include "core/press_state.h"
#include "core/report.h"

namespace hoard {

// One press as every front end keeps, shows and writes it: the seed its dice started from,
// what it was asked for (the 22 quantities, the title, the two switches) and the result
// fields it wrote into state.results. Rolling the same seed and state again anywhere gives
// the same fields, so a press can be shared as its seed and its state. A press rolled to keep
// them also has its records, which name their lines by their places in the fields as rolled:
// a front end that lets the fields be edited drops the records with the first edit.
struct Press {
  std::uint64_t seed = 0;
  PressState state;
  std::optional<PressRecords> records{};
};

// A seed from the system's entropy, for a press the user gave no seed for.
std::uint64_t FreshSeed();

// Rolls state's quantities with its switches on RandomDice(seed) (the reproducible dice) and
// returns the press, with its records when they are to be kept; state.results is overwritten.
Press RollPress(std::uint64_t seed, PressState state, Records records = Records::kNone);

// RollPress for a press to be written only as the report under list_limits, its print limits:
// the lists of valuables the report leaves out (ListsLeftOut) are rolled but not listed, their
// fields left empty; every other field is as RollPress writes it. Without limits, RollPress.
Press RollPressWithListLimits(std::uint64_t seed, PressState state, Records records,
                              const std::optional<PrintLimits>& list_limits);

}  // namespace hoard

#endif  // HOARD_CORE_PRESS_H_
