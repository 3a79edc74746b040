#include "platform/huge_pages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace hoard {

void AdviseHugePages([[maybe_unused]] void* data, [[maybe_unused]] std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  // The size of a huge page on x86-64 and on most arm64 kernels; where it is larger, fewer
  // whole pages lie within the buffer and the hint covers less.
  constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
  const auto start = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t last = (start + bytes) & ~(kHugePage - 1);
  // A refused hint leaves the buffer on normal pages, which is all that would be lost.
  // The rounded address is the buffer's own memory, only aligned: the cast loses nothing.
  if (last > first) {
    madvise(reinterpret_cast<void*>(first), last - first,  // NOLINT(performance-no-int-to-ptr)
            MADV_HUGEPAGE);
  }
#endif
}

}  // namespace hoard
