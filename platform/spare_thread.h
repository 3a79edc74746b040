#ifndef HOARD_PLATFORM_SPARE_THREAD_H_
#define HOARD_PLATFORM_SPARE_THREAD_H_

#include <new>
#include <system_error>
#include <thread>

namespace hoard {

// A thread running a copy of work, or one that is not joinable where none can be started: the
// system has no thread to spare, there is no memory for one, or the platform has no threads
// (emscripten without them). The caller then does the work itself, which is slower only.
// work is copied, not moved, so that it is still whole for the caller where no thread starts.
template <typename Work>
std::thread SpareThread([[maybe_unused]] const Work& work) {
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
  try {
    return std::thread(work);
  } catch (const std::system_error&) {
  } catch (const std::bad_alloc&) {
  }
#endif
  return {};
}

}  // namespace hoard

#endif  // HOARD_PLATFORM_SPARE_THREAD_H_
