#ifndef HOARD_CORE_IN_PARTS_H_
#define HOARD_CORE_IN_PARTS_H_

#include <array>
#include <cstddef>
#include <exception>
#include <thread>

#include "platform/spare_thread.h"

namespace hoard {

// The number of parts InParts cuts some work of a large press into.
inline constexpr std::size_t kWorkParts = 4;

// Runs work(part) for each part from 0 to kWorkParts: the first on this thread and, given
// on_threads, the others on threads of their own where they can be spared (else each on this
// thread in turn). The first exception a part throws is thrown again once every part is done.
// The caller decides on_threads by the size of the work: for little, starting the threads
// costs more than they save.
template <typename Work>
void InParts(bool on_threads, const Work& work) {
  std::array<std::exception_ptr, kWorkParts> problems;
  const auto guarded = [&](std::size_t part) {
    try {
      work(part);
    } catch (...) {
      problems[part] = std::current_exception();
    }
  };
  std::array<std::thread, kWorkParts> threads;
  for (std::size_t part = 1; on_threads && part < kWorkParts; ++part) {
    threads[part] = SpareThread([&guarded, part] { guarded(part); });
  }
  guarded(0);
  for (std::size_t part = 1; part < kWorkParts; ++part) {
    if (threads[part].joinable()) {
      threads[part].join();
    } else {
      guarded(part);
    }
  }
  for (const std::exception_ptr& problem : problems) {
    if (problem) std::rethrow_exception(problem);
  }
}

}  // namespace hoard

#endif  // HOARD_CORE_IN_PARTS_H_
