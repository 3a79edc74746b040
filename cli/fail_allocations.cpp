// Loaded into hoard-cli with LD_PRELOAD by the tests: from the Nth call of malloc or realloc on
// (N from HOARD_FAIL_ALLOCATIONS_FROM) every one fails, as when memory runs out in the middle of
// a press, wherever that falls: on the pressing thread, on a lister's or on the writer's. With
// HOARD_FAIL_ALLOCATIONS_FROM=count nothing fails, and the number of calls is written to
// standard error at the exit, so that the tests can place their failures across a whole press
// however many allocations it makes.

#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <cstring>

extern "C" {
void* __libc_malloc(std::size_t size);               // NOLINT(bugprone-reserved-identifier)
void* __libc_realloc(void* data, std::size_t size);  // NOLINT(bugprone-reserved-identifier)
}

namespace {

// Both are set before any code runs (constant initialisation): malloc is called that early.
constexpr long kNotRead = -2;
constexpr long kNever = -1;
constexpr long kCounted = -3;  // nothing fails; the calls are counted
std::atomic<long> first_failing{kNotRead};
std::atomic<long> calls{0};

bool Fails() {
  long first = first_failing.load(std::memory_order_relaxed);
  if (first == kNotRead) {
    // getenv allocates nothing, so it may be asked from within malloc.
    const char* text = std::getenv("HOARD_FAIL_ALLOCATIONS_FROM");
    first = text == nullptr ? kNever : std::strcmp(text, "count") == 0 ? kCounted : std::atol(text);
    first_failing.store(first, std::memory_order_relaxed);
  }
  if (first == kCounted) {
    calls.fetch_add(1, std::memory_order_relaxed);
    return false;
  }
  return first >= 0 && calls.fetch_add(1, std::memory_order_relaxed) >= first;
}

// Writes the count of calls at the exit, with write alone: the program's streams may be gone.
__attribute__((destructor)) void WriteCount() {
  if (first_failing.load(std::memory_order_relaxed) != kCounted) return;
  char digits[24];
  std::size_t start = sizeof digits;
  digits[--start] = '\n';
  long count = calls.load(std::memory_order_relaxed);
  do {
    digits[--start] = static_cast<char>('0' + count % 10);
    count /= 10;
  } while (count > 0);
  const ssize_t written = ::write(STDERR_FILENO, digits + start, sizeof digits - start);
  static_cast<void>(written);
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) { return Fails() ? nullptr : __libc_malloc(size); }

void* realloc(void* data, std::size_t size) {
  return Fails() ? nullptr : __libc_realloc(data, size);
}
}
