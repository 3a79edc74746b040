#ifndef HOARD_PLATFORM_HUGE_PAGES_H_
#define HOARD_PLATFORM_HUGE_PAGES_H_

#include <cstddef>

namespace hoard {

// Asks the system to back the whole huge pages within bytes at data with huge pages, where it
// offers them. Meant for fresh buffers of many megabytes before they are first written: each
// first write to a normal page costs a page fault, and the lists of a large press would
// otherwise take tens of thousands of them. Only a hint; nothing changes where it is not taken.
void AdviseHugePages(void* data, std::size_t bytes);

// Gives a string or vector room for count elements, on huge pages where the system offers
// them. Meant for a container that holds nothing yet or little: what it holds is moved.
template <typename Container>
void ReserveOnHugePages(Container& container, std::size_t count) {
  container.reserve(count);
  AdviseHugePages(container.data(), container.capacity() * sizeof(*container.data()));
}

// Resizes an empty string or vector to count value-initialised elements, on huge pages where
// the system offers them.
template <typename Container>
void ResizeOnHugePages(Container& container, std::size_t count) {
  ReserveOnHugePages(container, count);
  container.resize(count);
}

}  // namespace hoard

#endif  // HOARD_PLATFORM_HUGE_PAGES_H_
