#ifndef HOARD_DICE_DICE_H_
#define HOARD_DICE_DICE_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <pcg_random.hpp>

namespace hoard {

// The random source every roll of the program comes from. Generators take a Dice& and never
// keep random state of their own, so tests can script the exact rolls a case consumes.
class Dice {
 public:
  virtual ~Dice() = default;

  // Returns a whole number from lowest to lowest + count - 1, each equally likely.
  // REQUIRES: count >= 1
  virtual int Uniform(int count, int lowest) = 0;

  // Mixes fresh entropy into the current state; the state is never replaced, so draws after
  // two reseeds within one clock tick do not repeat each other.
  virtual void Reseed() = 0;

  // A number from 1 to 100.
  int D100() { return Uniform(100, 1); }

  // Succeeds when a fresh D100 roll is at most percent: 0 never succeeds, 100 always does.
  bool Chance(int percent) { return D100() <= percent; }

  // kMost rolls of Uniform(count, lowest) of which only the first drawn are drawn, in order;
  // the others are lowest.
  // REQUIRES: count >= 1, 0 <= drawn <= kMost
  template <std::size_t kMost>
  std::array<int, kMost> UniformUpTo(int drawn, int count, int lowest) {
    std::array<int, kMost> rolls;
    for (std::size_t i = 0; i < kMost; ++i) {
      rolls[i] = static_cast<int>(i) < drawn ? Uniform(count, lowest) : lowest;
    }
    return rolls;
  }
};

// The number of bits of every fraction the random source yields.
inline constexpr int kFractionBits = 24;

// The roll that fraction / 2^24 gives for Uniform(count, lowest): the largest whole number not
// above fraction / 2^24 * count + lowest. Exact for every count up to 2^31 - 1.
// REQUIRES: fraction < 2^24, count >= 1
constexpr int UniformFromFraction(std::uint32_t fraction, int count, int lowest) {
  return lowest + static_cast<int>(
                      (static_cast<std::uint64_t>(fraction) * static_cast<std::uint64_t>(count)) >>
                      kFractionBits);
}

// The program's random source: pcg32 behind 24-bit fractions. It is final, so that code which
// holds it as RandomDice draws without a virtual call: the generators that draw the most in a
// press have an overload for it beside the one for Dice, both rolling alike.
class RandomDice final : public Dice {
 public:
  // A reading of the clock that Reseed mixes into the state.
  using Clock = std::uint64_t (*)();

  // Seeded from the system's entropy; every Reseed mixes in a reading of the steady clock.
  RandomDice();

  // Reproducible: the same seed gives the same draws, and Reseed mixes in a counter instead of
  // the clock, so whole runs repeat exactly.
  explicit RandomDice(std::uint64_t seed);

  // Seeded with seed; every Reseed mixes in what clock returns.
  RandomDice(std::uint64_t seed, Clock clock);

  // Defined here, so that a caller that holds RandomDice itself draws without a call.
  int Uniform(int count, int lowest) override {
    return UniformFromFraction(NextFraction(), count, lowest);
  }
  void Reseed() override;

  // Dice's own D100 and Chance, drawn through the direct Uniform above.
  int D100() { return Uniform(100, 1); }
  bool Chance(int percent) { return D100() <= percent; }

  // Dice's own UniformUpTo, without a branch: how many rolls are drawn often hangs on a roll
  // just drawn, so a branch on it would be mispredicted as often as not, and every
  // misprediction stalls the sequence of every draw after it. Every roll is worked out, and
  // those not drawn are masked to lowest.
  template <std::size_t kMost>
  std::array<int, kMost> UniformUpTo(int drawn, int count, int lowest) {
    const std::array<std::uint32_t, kMost> outputs = engine_.NextUpTo<kMost>(drawn);
    std::array<int, kMost> rolls;
    for (std::size_t i = 0; i < kMost; ++i) {
      const int roll = UniformFromFraction(outputs[i] >> (32 - kFractionBits), count, 0);
      rolls[i] = lowest + (roll & MaskOf(static_cast<int>(i) < drawn));
    }
    return rolls;
  }

  // The next fraction of the sequence, scaled by 2^24: a number from 0 to 2^24 - 1.
  std::uint32_t NextFraction() { return engine_() >> (32 - kFractionBits); }

 private:
  // All bits set where held, else none: masks, not choices, keep the compiler from turning a
  // choice back into a branch.
  template <typename Word = int>
  static constexpr Word MaskOf(bool held) {
    return static_cast<Word>(Word{0} - static_cast<Word>(held));
  }

  // pcg32 that can also draw a number of outputs without a branch on the number.
  class Engine : public pcg32 {
   public:
    using pcg32::pcg32;

    // The next kMost outputs of the sequence; the state moves past the first drawn of them.
    template <std::size_t kMost>
    std::array<std::uint32_t, kMost> NextUpTo(int drawn) {
      std::array<std::uint32_t, kMost> outputs;
      // The states past every output are worked out while drawn is, and then one is kept.
      std::uint64_t state = state_;
      std::uint64_t kept = state & MaskOf<std::uint64_t>(drawn == 0);
      for (std::size_t i = 0; i < kMost; ++i) {
        outputs[i] = output(state);
        state = bump(state);
        kept |= state & MaskOf<std::uint64_t>(static_cast<int>(i) + 1 == drawn);
      }
      state_ = kept;
      return outputs;
    }
  };

  Engine engine_;
  Clock clock_;  // null in reproducible mode
  std::uint64_t reseed_count_ = 0;
};

// Calls roll(local) with a copy of dice in a local variable, then leaves dice where the copy's
// sequence ended: the same draws as roll(dice). A loop of millions of draws keeps the local
// sequence in registers, where one held by reference is stored and loaded again at every
// draw, because the compiler must assume that the results the loop stores could overwrite it.
template <typename Roll>
void RollLocally(RandomDice& dice, Roll roll) {
  RandomDice local = dice;
  roll(local);
  dice = local;
}

}  // namespace hoard

#endif  // HOARD_DICE_DICE_H_
