#ifndef HOARD_TEXT_SIXTEEN_BYTES_H_
#define HOARD_TEXT_SIXTEEN_BYTES_H_

// The step that writers of list fields share where the machine has SSE2: sixteen bytes of a
// list copied whole, with the one line break among them written in the writer's own form.
#if defined(__SSE2__)

#include <emmintrin.h>

#include <algorithm>
#include <bit>
#include <cstddef>

namespace hoard {

// Writes the sixteen bytes loaded from from at to, with the CR LF whose CR returns marks (the
// movemask of the CRs among them; 0 for none) written as line_break, and the sixteen bytes
// after the CR LF behind it. Without a CR the break and the bytes after it land past the
// sixteen, for the next step to write over. Returns the bytes the sixteen are written as.
// REQUIRES: returns has at most one bit, in 0 to 14, and the byte after that CR is its LF;
//           34 bytes at from; 16 + sizeof(line_break) - 1 + 16 bytes of room at to.
template <std::size_t kBreakSize>
std::size_t PutSixteenWithLineBreak(__m128i bytes, unsigned returns, const char* from, char* to,
                                    const char (&line_break)[kBreakSize]) {
  constexpr std::size_t kBreakBytes = kBreakSize - 1;
  _mm_storeu_si128(reinterpret_cast<__m128i*>(to), bytes);
  const auto at = static_cast<std::size_t>(std::countr_zero(returns | 1U << sizeof(__m128i)));
  std::copy_n(line_break, kBreakBytes, to + at);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at + kBreakBytes),
                   _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at + 2)));
  return returns == 0 ? sizeof(__m128i) : sizeof(__m128i) + kBreakBytes - 2;
}

// One step of a writer over a list at from, before last, writing at to: where 34 bytes are left,
// put (the writer's own step over sixteen bytes, which writes nothing and returns 0 for sixteen
// bytes it does not take) writes the next sixteen; returns whether it did, with from and to
// moved past what it read and wrote.
template <typename PutSixteen>
bool StepOverSixteen(PutSixteen put, const char*& from, const char* last, char*& to) {
  if (last - from < 2 * static_cast<std::ptrdiff_t>(sizeof(__m128i)) + 2) return false;
  const std::size_t written = put(from, to);
  if (written == 0) return false;
  from += sizeof(__m128i);
  to += written;
  return true;
}

}  // namespace hoard

#endif  // defined(__SSE2__)

#endif  // HOARD_TEXT_SIXTEEN_BYTES_H_
