// The floor under a press: the draws it makes of the production dice and the bytes it yields,
// with nothing else. Shared by the benchmark, which counts them from a real press, and by
// press_floor, the program that lets a timed run of hoard-cli be read as a multiple of it.
#ifndef HOARD_BENCH_FLOOR_H_
#define HOARD_BENCH_FLOOR_H_

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "dice/dice.h"

namespace hoard::floor {

// Makes draws D100 draws with the reseeds spread evenly among them, as the spell picks of a
// press spread them, and returns their sum so that no draw can be left out.
inline std::int64_t Draw(std::int64_t draws, std::int64_t reseeds, RandomDice& dice) {
  const std::int64_t draws_per_reseed = draws / (reseeds + 1) + 1;
  std::int64_t reseeds_left = reseeds;
  std::int64_t until_reseed = draws_per_reseed;
  std::int64_t sum = 0;
  for (std::int64_t draw = 0; draw < draws; ++draw) {
    if (--until_reseed == 0 && reseeds_left > 0) {
      dice.Reseed();
      --reseeds_left;
      until_reseed = draws_per_reseed;
    }
    sum += dice.Uniform(100, 1);
  }
  for (; reseeds_left > 0; --reseeds_left) dice.Reseed();
  return sum;
}

// Writes bytes bytes to the descriptor in blocks of 64 KiB, one block written over and over (what
// the bytes are does not matter to /dev/null); false when a write fails.
inline bool WriteInBlocks(int descriptor, std::int64_t bytes) {
  static const std::vector<char> block(std::size_t{64} * 1024, 'x');
  while (bytes > 0) {
    const std::size_t size = bytes < static_cast<std::int64_t>(block.size())
                                 ? static_cast<std::size_t>(bytes)
                                 : block.size();
    const ssize_t written = ::write(descriptor, block.data(), size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes -= written;
  }
  return true;
}

}  // namespace hoard::floor

#endif  // HOARD_BENCH_FLOOR_H_
