#ifndef HOARD_APP_OUTPUT_PRESS_H_
#define HOARD_APP_OUTPUT_PRESS_H_

#include <cstdint>

#include "app/form_state.h"

namespace hoard::output {

// One press as every front end keeps, shows and writes it: the seed its dice started from,
// what the form asked for (the 22 quantities, the title, the two switches) and the result
// fields the press wrote into form.results. Rolling the same seed and form again anywhere
// gives the same fields, so a press can be shared as its seed and its form.
struct Press {
  std::uint64_t seed = 0;
  FormState form;
};

// A seed from the system's entropy, for a press the user gave no seed for.
std::uint64_t FreshSeed();

// Rolls form's quantities with its switches on RandomDice(seed) (the reproducible dice) and
// returns the press; form.results is overwritten.
Press RollPress(std::uint64_t seed, FormState form);

}  // namespace hoard::output

#endif  // HOARD_APP_OUTPUT_PRESS_H_
