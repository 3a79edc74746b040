#ifndef HOARD_CORE_EACH_HOARD_H_
#define HOARD_CORE_EACH_HOARD_H_

#include <cstdint>
#include <functional>

#include "core/press.h"
#include "core/press_records.h"
#include "core/press_state.h"

namespace hoard {

// The seed of hoard index of a press rolled from seed, the hoards counted from 0 in the order
// the press rolls them (every hoard of type A, then of B, ... V): the (index + 1)-th number of
// the SplitMix64 generator started at seed, that is SplitMix64's finalizer applied to
// seed + (index + 1) * 0x9e3779b97f4a7c15 (modulo 2^64). The rule is part of the seeded
// output and never changes.
std::uint64_t HoardSeed(std::uint64_t seed, std::uint64_t index);

// Rolls each hoard of state's quantities as a press of its own, in the press's order: quantity
// 1 of the hoard's type and 0 of every other, state's title and switches, the seed HoardSeed
// gives it, its records when kept; and hands each to hoard as it is rolled. The press handed
// over is valid only during the call, so that a press of 720,000 hoards holds one at a time.
// Each is the press that RollPress(its seed, its state) gives alone: hoard-cli --seed S
// TYPE=1 with the press's switches and title rolls it again.
void RollEachHoard(std::uint64_t seed, const PressState& state, Records records,
                   const std::function<void(const Press&)>& hoard);

}  // namespace hoard

#endif  // HOARD_CORE_EACH_HOARD_H_
