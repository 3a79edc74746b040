// press_floor DRAWS RESEEDS BYTES: the floor of a press as a program, so that hyperfine can time
// it in the same run as hoard-cli. It makes DRAWS draws of the production dice with RESEEDS
// reseeds among them and writes BYTES bytes to standard output in 64 KiB blocks.
// roll_treasure_bench prints the three counts of the largest press (its counters draws, reseeds and
// bytes).
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "bench/floor.h"

namespace {

bool ParseCount(const char* text, std::int64_t& count) {
  const char* end = text + std::strlen(text);
  const auto [last, error] = std::from_chars(text, end, count);
  return error == std::errc() && last == end && count >= 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::int64_t counts[3] = {};
  if (argc != 4 || !ParseCount(argv[1], counts[0]) || !ParseCount(argv[2], counts[1]) ||
      !ParseCount(argv[3], counts[2])) {
    std::fputs("usage: press_floor DRAWS RESEEDS BYTES\n", stderr);
    return 2;
  }
  hoard::RandomDice dice(2026);
  const std::int64_t sum = hoard::floor::Draw(counts[0], counts[1], dice);
  if (!hoard::floor::WriteInBlocks(STDOUT_FILENO, counts[2])) {
    std::perror("press_floor: writing to standard output");
    return 1;
  }
  // The sum decides the exit status, so that the compiler cannot leave a draw out.
  return sum < 0 ? 1 : 0;
}
