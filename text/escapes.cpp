#include "text/escapes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "text/sixteen_bytes.h"

namespace hoard {
namespace {

// What a byte of text needs inside a JSON string.
enum class JsonByte : unsigned char { kPlain, kEscape, kMultiByte };

constexpr std::array<JsonByte, 256> JsonBytes() {
  std::array<JsonByte, 256> bytes{};
  for (int c = 0; c < 256; ++c) {
    bytes[c] = c < 0x20 || c == '"' || c == '\\' ? JsonByte::kEscape
               : c >= 0x80                       ? JsonByte::kMultiByte
                                                 : JsonByte::kPlain;
  }
  return bytes;
}

constexpr std::array<JsonByte, 256> kJsonBytes = JsonBytes();

// What a byte of text needs in Markdown.
// kLink: ':' and '.', markup only where they would start an autolink ("://", "www.").
enum class MarkdownByte : unsigned char { kPlain, kMarkup, kLink, kControl, kMultiByte };

constexpr std::array<MarkdownByte, 256> MarkdownBytes() {
  std::array<MarkdownByte, 256> bytes{};
  for (int c = 0; c < 256; ++c) {
    bytes[c] =
        c < 0x20 || c == 0x7F ? MarkdownByte::kControl
        : c >= 0x80           ? MarkdownByte::kMultiByte
        : std::string_view("*_`|\\[]<>~&#").find(static_cast<char>(c)) != std::string_view::npos
            ? MarkdownByte::kMarkup
        : c == ':' || c == '.' ? MarkdownByte::kLink
                               : MarkdownByte::kPlain;
  }
  return bytes;
}

constexpr std::array<MarkdownByte, 256> kMarkdownBytes = MarkdownBytes();

// Eight bytes of text as one word, in memory order.
std::uint64_t Word(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// The fewer than eight bytes at bytes as the low bytes of a word, the others 0 (which needs
// care), read without a byte past them: two loads that may overlap, one where they meet.
// REQUIRES: 0 < size < 8
std::uint64_t ShortWord(const char* bytes, std::size_t size) {
  const auto load = [bytes](std::size_t at, std::size_t count) {
    std::uint64_t part = 0;
    std::memcpy(&part, bytes + at, count);
    return part << (8 * at);
  };
  if (size >= 4) return load(0, 4) | load(size - 4, 4);
  return load(0, 1) | load(size / 2, 1) | load(size - 1, 1);
}

// The high bit of every byte of word that is not kPlain (a control character, a quote, a
// backslash, a byte of a multi-byte sequence), and possibly of plain bytes after such a byte,
// where a borrow runs on: the lowest bit set always marks the first byte that needs care.
std::uint64_t JsonCareBits(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  const auto has_zero = [](std::uint64_t x) { return (x - kOnes) & ~x & kHighBits; };
  const std::uint64_t below_space = (word - kOnes * 0x20) & ~word & kHighBits;
  return below_space | has_zero(word ^ (kOnes * '"')) | has_zero(word ^ (kOnes * '\\')) |
         (word & kHighBits);
}

// The letter of the short JSON escape of a byte that has one ("\\n" for a line feed), or 0.
constexpr char ShortJsonEscape(unsigned char c) {
  switch (c) {
    case '"':
      return '"';
    case '\\':
      return '\\';
    case '\b':
      return 'b';
    case '\f':
      return 'f';
    case '\n':
      return 'n';
    case '\r':
      return 'r';
    case '\t':
      return 't';
    default:
      return 0;
  }
}

// The most bytes one step of the JSON escaper writes past where it stands: sixteen bytes of
// lines with an escape and sixteen more after it (PutLineBytes), or sixteen bytes of text
// copied whole, of which up to fifteen are plain, then the form of the byte after them (an
// escape of at most six bytes, a UTF-8 sequence of at most four, U+FFFD).
constexpr std::size_t kJsonStepBytes = 40;

#if defined(__SSE2__)
// The bytes of a list field are lines of plain ASCII, each ended by a CR LF that a JSON
// string holds as "\\r\\n". Writes the JSON form of the sixteen bytes of text at from at to,
// when they hold no byte that needs care or just the CR LF of one line, without a branch on
// which; returns the bytes written, 0 (and nothing written) for any other sixteen bytes.
// REQUIRES: 34 bytes of text at from, kJsonStepBytes of room at to.
std::size_t PutLineBytes(const char* from, char* to) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
  // Bytes of 0x80 and above are below a blank as signed bytes.
  const __m128i care = _mm_or_si128(_mm_cmplt_epi8(bytes, _mm_set1_epi8(' ')),
                                    _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')),
                                                 _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'))));
  const auto care_mask = static_cast<unsigned>(_mm_movemask_epi8(care));
  const auto returns =
      static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r'))));
  const auto feeds =
      static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))));
  // A CR in the last byte has its LF in the next sixteen, and fails the first test.
  if (feeds != returns << 1 || care_mask != (returns | feeds) || (returns & (returns - 1)) != 0) {
    return 0;
  }
  return PutSixteenWithLineBreak(bytes, returns, from, to, "\\r\\n");
}
#endif

// Most of a press is plain ASCII. Copies the bytes of text from from on to to in a block
// (sixteen, eight, or the last few), and returns how many of them are plain: those before the
// first that needs care (the lowest in memory on a little-endian machine), which the next
// piece then writes over.
std::size_t CopyPlainBytes(const char* from, const char* last, char* to) {
  const auto left = static_cast<std::size_t>(last - from);
  if constexpr (std::endian::native == std::endian::little) {
#if defined(__SSE2__)
    if (left >= sizeof(__m128i)) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to), bytes);
      // Bytes of 0x80 and above are below a blank as signed bytes.
      const __m128i care = _mm_or_si128(_mm_cmplt_epi8(bytes, _mm_set1_epi8(' ')),
                                        _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')),
                                                     _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'))));
      const auto mask = static_cast<unsigned>(_mm_movemask_epi8(care));
      return mask == 0 ? sizeof(__m128i) : static_cast<std::size_t>(std::countr_zero(mask));
    }
#endif
    const std::size_t length = std::min(left, sizeof(std::uint64_t));
    const std::uint64_t word = left >= sizeof(std::uint64_t) ? Word(from) : ShortWord(from, left);
    std::memcpy(to, &word, sizeof word);
    const std::uint64_t care = JsonCareBits(word);
    return care == 0 ? length
                     : std::min(length, static_cast<std::size_t>(std::countr_zero(care)) / 8);
  } else {
    if (left < sizeof(std::uint64_t)) return 0;
    const std::uint64_t word = Word(from);
    if (JsonCareBits(word) != 0) return 0;
    std::memcpy(to, &word, sizeof word);
    return sizeof word;
  }
}

// Writes the JSON form of the piece of text that starts at from (a byte that needs care, or a
// plain one) at to, moving to past it; returns where the next piece starts.
const char* PutJsonPiece(const char* from, const char* last, char*& to) {
  const unsigned char c = static_cast<unsigned char>(*from);
  switch (kJsonBytes[c]) {
    case JsonByte::kPlain:
      *to++ = *from;
      return from + 1;
    case JsonByte::kMultiByte: {
      const Utf8Piece piece =
          NextUtf8Piece(std::string_view(from, static_cast<std::size_t>(last - from)));
      const std::string_view put =
          piece.valid ? std::string_view(from, piece.length) : kReplacementCharacter;
      to = std::copy(put.begin(), put.end(), to);
      return from + piece.length;
    }
    case JsonByte::kEscape:
      break;
  }
  *to++ = '\\';
  if (c == '\r' && last - from >= 2 && from[1] == '\n') {
    // The line break of every list line, escaped in one piece.
    to = std::copy_n("r\\n", 3, to);
    return from + 2;
  }
  if (const char letter = ShortJsonEscape(c); letter != 0) {
    *to++ = letter;
  } else {
    const std::array<char, 2> hex = HexDigits(c);
    to = std::copy_n("u00", 3, to);
    to = std::copy(hex.begin(), hex.end(), to);
  }
  return from + 1;
}

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// How many bytes at bytes, of size, to pass over as plain Markdown: at least the first (which
// is plain), and then sixteen at a time while they are letters, digits, blanks or "+,-=", which
// is most of a list line.
std::size_t PlainMarkdownBytes([[maybe_unused]] const char* bytes,
                               [[maybe_unused]] std::size_t size) {
  std::size_t plain = 1;
#if defined(__SSE2__)
  const auto within = [](__m128i v, char low, char high) {
    return _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(static_cast<char>(low - 1))),
                         _mm_cmplt_epi8(v, _mm_set1_epi8(static_cast<char>(high + 1))));
  };
  // Sixteen bytes at a time, then the last sixteen of the text, which may overlap bytes
  // passed over already.
  const auto all_plain = [&within](const char* at) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    // "+,-" are next to each other.
    const __m128i letters = _mm_or_si128(within(v, 'a', 'z'), within(v, 'A', 'Z'));
    const __m128i others = _mm_or_si128(
        _mm_or_si128(within(v, '0', '9'), within(v, '+', '-')),
        _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(v, _mm_set1_epi8('='))));
    return _mm_movemask_epi8(_mm_or_si128(letters, others)) == 0xFFFF;
  };
  while (plain + sizeof(__m128i) <= size && all_plain(bytes + plain)) plain += sizeof(__m128i);
  if (plain < size && size >= sizeof(__m128i) && plain + sizeof(__m128i) > size &&
      all_plain(bytes + size - sizeof(__m128i))) {
    plain = size;
  }
#endif
  return plain;
}

// True when the ':' or '.' at text[at] would make GitHub-flavoured Markdown read a link out of
// the text ("https://", "www."), which would keep the backslashes of the escapes in its address.
bool StartsAutolink(std::string_view text, std::size_t at) {
  if (text[at] == ':') return text.substr(at + 1, 2) == "//";
  if (at < 3) return false;
  const std::string_view before = text.substr(at - 3, 3);
  return std::all_of(before.begin(), before.end(), [](char c) { return c == 'w' || c == 'W'; });
}

}  // namespace

Utf8Piece NextUtf8Piece(std::string_view text) {
  const unsigned char lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {1, true};
  // The length a lead byte announces and the range its second byte must lie in, which rules
  // out overlong forms, surrogates and code points above U+10FFFF.
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {1, false};
  }
  std::size_t at = 1;
  for (; at < length && at < text.size(); ++at) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    const bool fits = at == 1 ? c >= low && c <= high : IsContinuation(c);
    if (!fits) return {at, false};
  }
  return {at, at == length};
}

std::size_t PassUtf8Piece(BlockWriter& out, std::string_view text, std::size_t at,
                          std::size_t& run) {
  const Utf8Piece piece = NextUtf8Piece(text.substr(at));
  if (!piece.valid) {
    out.Append(text.substr(run, at - run));
    out.Append(kReplacementCharacter);
    run = at + piece.length;
  }
  return at + piece.length;
}

std::string ValidUtf8(std::string_view text) {
  std::string valid;
  valid.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Piece piece = NextUtf8Piece(text.substr(at));
    if (piece.valid) {
      valid.append(text.substr(at, piece.length));
    } else {
      valid.append(kReplacementCharacter);
    }
    at += piece.length;
  }
  return valid;
}

void AppendJsonEscaped(BlockWriter& out, std::string_view text) {
  const char* from = text.data();
  const char* const last = from + text.size();
  while (from != last) {
    const BlockWriter::Room room = out.RoomFor(kJsonStepBytes);
    char* to = room.begin;
    while (from != last && static_cast<std::size_t>(room.end - to) >= kJsonStepBytes) {
#if defined(__SSE2__)
      if (StepOverSixteen(PutLineBytes, from, last, to)) continue;
#endif
      const std::size_t plain = CopyPlainBytes(from, last, to);
      from += plain;
      to += plain;
      if (from != last) from = PutJsonPiece(from, last, to);
    }
    out.Filled(to);
  }
}

void AppendJsonString(BlockWriter& out, std::string_view text) {
  out.Append('"');
  AppendJsonEscaped(out, text);
  out.Append('"');
}

void AppendMarkdownEscaped(BlockWriter& out, std::string_view text) {
  std::size_t at = 0;
  // Markup that only counts at the start of a line: a list item, a setext underline, an
  // ordered list's "1." or "1)" (a heading's "#" is escaped wherever it stands).
  const auto first_other =
      std::find_if(text.begin(), text.end(), [](char c) { return c < '0' || c > '9'; });
  const std::size_t digits = first_other == text.end()
                                 ? std::string_view::npos
                                 : static_cast<std::size_t>(first_other - text.begin());
  if (!text.empty() && (text[0] == '+' || text[0] == '-' || text[0] == '=')) {
    out.Append('\\');
  } else if (digits != 0 && digits != std::string_view::npos &&
             (text[digits] == '.' || text[digits] == ')')) {
    out.Append(text.substr(0, digits));
    out.Append('\\');
    at = digits;
  }
  std::size_t run = at;
  while (at < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    switch (kMarkdownBytes[c]) {
      case MarkdownByte::kPlain:
        at += PlainMarkdownBytes(text.data() + at, text.size() - at);
        continue;
      case MarkdownByte::kLink:
        if (!StartsAutolink(text, at)) {
          ++at;
          continue;
        }
        [[fallthrough]];
      case MarkdownByte::kMarkup:
        out.Append(text.substr(run, at - run));
        out.Append('\\');
        run = at;
        ++at;
        continue;
      case MarkdownByte::kControl:
        // A line break or another control character would end the line it stands in.
        out.Append(text.substr(run, at - run));
        out.Append(' ');
        run = ++at;
        continue;
      case MarkdownByte::kMultiByte: {
        at = PassUtf8Piece(out, text, at, run);
      }
    }
  }
  out.Append(text.substr(run));
}

}  // namespace hoard
