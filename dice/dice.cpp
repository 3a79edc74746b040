#include "dice/dice.h"

#include <chrono>
#include <random>

namespace hoard {
namespace {

// Spreads every input bit over the whole word, so that close clock readings give unrelated seeds.
std::uint64_t Mix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

std::uint64_t SteadyClock() {
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

std::uint64_t SystemEntropy() {
  std::random_device device;
  const std::uint64_t high = device();
  const std::uint64_t low = device();
  return (high << 32) ^ low ^ SteadyClock();
}

}  // namespace

RandomDice::RandomDice() : RandomDice(SystemEntropy(), SteadyClock) {}

RandomDice::RandomDice(std::uint64_t seed) : RandomDice(seed, nullptr) {}

RandomDice::RandomDice(std::uint64_t seed, Clock clock) : engine_(Mix(seed)), clock_(clock) {}

void RandomDice::Reseed() {
  ++reseed_count_;
  const std::uint64_t reading = clock_ != nullptr ? clock_() : reseed_count_;
  // Drawing the current state into the new seed keeps everything drawn so far in it: a
  // reseed with the same reading as the last one still moves to a new place in the sequence.
  const std::uint64_t current = (static_cast<std::uint64_t>(engine_()) << 32) | engine_();
  engine_.seed(Mix(current ^ Mix(reading)));
}

}  // namespace hoard
