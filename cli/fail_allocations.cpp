// Loaded into hoard-cli with LD_PRELOAD by the tests: from the Nth call of malloc or realloc on
// (N from HOARD_FAIL_ALLOCATIONS_FROM) every one fails, as when memory runs out in the middle of
// a press, wherever that falls: on the pressing thread, on a lister's or on the writer's.

#include <atomic>
#include <cstddef>
#include <cstdlib>

extern "C" {
void* __libc_malloc(std::size_t size);               // NOLINT(bugprone-reserved-identifier)
void* __libc_realloc(void* data, std::size_t size);  // NOLINT(bugprone-reserved-identifier)
}

namespace {

// Both are set before any code runs (constant initialisation): malloc is called that early.
constexpr long kNotRead = -2;
std::atomic<long> first_failing{kNotRead};
std::atomic<long> calls{0};

bool Fails() {
  long first = first_failing.load(std::memory_order_relaxed);
  if (first == kNotRead) {
    // getenv allocates nothing, so it may be asked from within malloc.
    const char* text = std::getenv("HOARD_FAIL_ALLOCATIONS_FROM");
    first = text == nullptr ? -1 : std::atol(text);
    first_failing.store(first, std::memory_order_relaxed);
  }
  return first >= 0 && calls.fetch_add(1, std::memory_order_relaxed) >= first;
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) { return Fails() ? nullptr : __libc_malloc(size); }

void* realloc(void* data, std::size_t size) {
  return Fails() ? nullptr : __libc_realloc(data, size);
}
}
