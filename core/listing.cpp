#include "core/listing.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/huge_pages.h"
#include "text/lines.h"
#include "text/number_forms.h"
#include "valuables/gems.h"
#include "valuables/jewelry.h"

namespace hoard {
namespace {

// A listing is written in two passes over its pieces: one adds up their lengths, the other
// writes them into a text of exactly that size, so that the text, which for a large press is
// tens of megabytes, is allocated once and never grown or copied. The helpers are inline so
// that the fixed pieces are copied in place, without a call.

// The most characters of a whole number's plain form: 19 digits and a sign.
constexpr std::size_t kMaxNumberLength = 20;

inline std::size_t Length(std::string_view piece) { return piece.size(); }

// The characters of a whole number's plain form, counted against powers of ten. No magnitude
// of a 64-bit number reaches 10^19, so the power never overflows.
inline std::size_t Length(std::int64_t number) {
  const std::uint64_t magnitude =
      number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
  std::size_t length = number < 0 ? 2 : 1;
  for (std::uint64_t power = 10; magnitude >= power; power *= 10) ++length;
  return length;
}

inline char* Put(char* out, std::string_view piece) {
  // An empty view may hold no address at all, which memcpy must never be given.
  if (!piece.empty()) std::memcpy(out, piece.data(), piece.size());
  return out + piece.size();
}

// Needs room for kMaxNumberLength characters at out, so that the number's length is not
// counted a second time; the text of a listing keeps that much room past its end.
inline char* Put(char* out, std::int64_t number) {
  return std::to_chars(out, out + kMaxNumberLength, number).ptr;
}

template <typename Pieces>
std::size_t LengthOf(const Pieces& pieces) {
  return std::apply([](const auto&... piece) { return (Length(piece) + ...); }, pieces);
}

template <typename Pieces>
char* PutAll(char* out, const Pieces& pieces) {
  std::apply([&out](const auto&... piece) { ((out = Put(out, piece)), ...); }, pieces);
  return out;
}

// Keeps the line made of pieces (its name first) in line; a line too long to keep is kept with
// length 0.
template <typename Pieces>
void KeepLine(LineCache::Line& line, const Pieces& pieces) {
  const std::size_t length = LengthOf(pieces);
  // A number is written with room for its longest form after it.
  const bool fits = length + kMaxNumberLength <= LineCache::kLineBytes;
  if (fits) PutAll(line.text.data(), pieces);
  line.length = fits ? length : 0;
}

// The cached line of key (a LineKey, or the number of a numbered line), cached now from the
// pieces pieces_of() returns if it was not; nullptr without a cache or for a line too long to
// be cached. The pieces are only made for a line not found.
template <typename Key, typename PiecesOf>
const LineCache::Line* CachedLine(LineCache* cache, const Key& key, PiecesOf pieces_of) {
  if (cache == nullptr) return nullptr;
  bool found = false;
  LineCache::Line* const line = cache->Find(key, found);
  if (line == nullptr) return nullptr;
  if (!found) KeepLine(*line, pieces_of());
  return line->length > 0 ? line : nullptr;
}

// Appends count lines to text, each after a line break unless it is the first of text; line i
// is the pieces that pieces_of(i) returns as a tuple, its key key_of(i), and started(i, at,
// line) learns where in text it starts and the cached line it was copied from (nullptr for
// none). Lines found in cache are copied from it as one block. Room
// that text lacks is made on huge pages, at least doubling it, so that a list appended part by
// part is not copied often.
template <typename KeyOf, typename PiecesOf, typename Started>
void AppendLines(std::string& text, std::size_t count, LineCache* cache, KeyOf key_of,
                 PiecesOf pieces_of, Started started) {
  if (count == 0) return;
  const std::size_t start = text.size();
  std::size_t bytes = (start == 0 ? count - 1 : count) * kLineBreak.size();
  // The lines the first pass finds in the cache, for the second.
  const std::span<const LineCache::Line*> found =
      cache != nullptr ? cache->Found(count) : std::span<const LineCache::Line*>();
  for (std::size_t i = 0; i < count; ++i) {
    const LineCache::Line* const line = CachedLine(cache, key_of(i), [&] { return pieces_of(i); });
    if (cache != nullptr) found[i] = line;
    bytes += line != nullptr ? line->length : LengthOf(pieces_of(i));
  }
  const std::size_t room = start + bytes + std::max(kMaxNumberLength, LineCache::kLineBytes);
  if (room > text.capacity()) {
    ReserveOnHugePages(text, start == 0 ? room : std::max(room, 2 * text.capacity()));
  }
  text.resize(room);
  char* out = text.data() + start;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0 || start > 0) out = Put(out, kLineBreak);
    const LineCache::Line* const line = cache != nullptr ? found[i] : nullptr;
    started(i, static_cast<std::size_t>(out - text.data()), line);
    if (line != nullptr) {
      std::memcpy(out, line->text.data(), line->text.size());
      out += line->length;
    } else {
      out = PutAll(out, pieces_of(i));
    }
  }
  text.resize(start + bytes);
}

// Values are never negative, so the signed form of a gem's value after " =" reads the same as
// " = " and the plain form.
constexpr std::string_view kEquals = " = ";
constexpr std::string_view kGoldPieces = " gold pieces";
constexpr std::string_view kEncumbrance = " gold pieces, encumbrance ";
constexpr std::string_view kCn = " cn";

// For lines whose start nobody asks for.
constexpr auto kUnrecorded = [](std::size_t, std::size_t, const LineCache::Line*) {};

// The blanks a text begins with, which a record's name leaves out: the blank of a signed form.
std::size_t LeadingBlanks(std::string_view text) {
  const std::size_t blanks = text.find_first_not_of(' ');
  return blanks == std::string_view::npos ? text.size() : blanks;
}

// A record of a name that stands at offset in its list field's text. No list field reaches
// 4 GiB (the largest press lists under a hundred megabytes a field), so offsets fit 32 bits.
ItemRecord RecordOf(std::string_view name, std::size_t offset, ItemKind kind) {
  const std::size_t blanks = LeadingBlanks(name);
  ItemRecord record;
  record.name_offset = static_cast<std::uint32_t>(offset + blanks);
  record.name_length = static_cast<std::uint32_t>(name.size() - blanks);
  record.kind = kind;
  return record;
}

// What a valuable of kind weighs for want of a weight rolled for it: a gem or a piece of
// jewelry its kind's, a special treasure nothing known.
std::int32_t WeightOfKind(ItemKind kind) {
  if (kind == ItemKind::kGem) return kGemWeightCn;
  return kind == ItemKind::kJewelry ? kJewelryWeightCn : 0;
}

std::int32_t WeightOf(ItemKind kind, const ValuableList& part, std::size_t i) {
  return kind == ItemKind::kSpecial ? static_cast<std::int32_t>(part.encumbrances[i])
                                    : WeightOfKind(kind);
}

// The lines of the valuables of kind that a part may hold by number: of gems or of jewelry
// (special treasures are never numbered).
const NumberedLines& NumberedLinesOf(ItemKind kind) {
  return kind == ItemKind::kGem ? GemLines() : JewelryLines();
}

// The name and the value of valuable i of part, either way the part holds them.
struct ValuableOf {
  const ValuableList& part;
  const NumberedLines& numbered;

  std::string_view Name(std::size_t i) const {
    return part.lines.empty() ? part.names[i] : numbered.names[part.lines[i]];
  }
  std::int64_t Value(std::size_t i) const {
    return part.lines.empty() ? part.values[i] : numbered.values[part.lines[i]];
  }
};

template <typename Started>
void AppendValueLinesWith(std::string& text, const ValuableList& part, LineCache* cache,
                          Started started) {
  AppendLines(
      text, part.names.size(), cache,
      [&](std::size_t i) {
        return LineKey{part.names[i].data(), part.names[i].size(), part.values[i], 0};
      },
      [&](std::size_t i) {
        return std::tuple(part.names[i], kEquals, part.values[i], kGoldPieces);
      },
      started);
}

// The same for a part that holds its valuables by the numbers of their lines, which key the
// cache.
template <typename Started>
void AppendNumberedLinesWith(std::string& text, const ValuableList& part,
                             const NumberedLines& numbered, LineCache* cache, Started started) {
  AppendLines(
      text, part.lines.size(), cache, [&](std::size_t i) { return std::uint32_t{part.lines[i]}; },
      [&](std::size_t i) {
        const std::uint16_t line = part.lines[i];
        return std::tuple(numbered.names[line], kEquals, numbered.values[line], kGoldPieces);
      },
      started);
}

template <typename Started>
void AppendSpecialLinesWith(std::string& text, const ValuableList& part, LineCache* cache,
                            Started started) {
  AppendLines(
      text, part.names.size(), cache,
      [&](std::size_t i) {
        return LineKey{part.names[i].data(), part.names[i].size(), part.values[i],
                       part.encumbrances[i]};
      },
      [&](std::size_t i) {
        return std::tuple(part.names[i], kEquals, part.values[i], kEncumbrance,
                          part.encumbrances[i], kCn);
      },
      started);
}

// The magic items of every category, one list after the other, walked as one list of items
// without being gathered into one.
using ItemLists = std::span<std::vector<std::string>>;

std::size_t ItemCount(ItemLists lists) {
  std::size_t count = 0;
  for (const std::vector<std::string>& list : lists) count += list.size();
  return count;
}

// Calls visit(i, list, item) for every item, i counting from 0 over all the lists.
template <typename Visit>
void ForEachItem(ItemLists lists, Visit visit) {
  std::size_t i = 0;
  for (std::size_t list = 0; list < lists.size(); ++list) {
    for (std::string& item : lists[list]) visit(i++, list, item);
  }
}

// The line of an item that copies equal texts were merged into: its count ("3x ") where it
// stands for several, then its text, which drops one blank it begins with where no count goes
// before it (a merged text keeps its blank: the count's signed-form blank is the one dropped).
struct ItemLine {
  std::array<char, 16> count{};  // up to 10 digits and "x "
  std::size_t count_length = 0;
  std::string_view text;

  std::string_view Count() const { return {count.data(), count_length}; }
  std::size_t size() const { return count_length + text.size(); }
};

ItemLine LineOf(std::string_view item, int copies) {
  ItemLine line;
  if (copies > 1) {
    char* end = std::to_chars(line.count.data(), line.count.data() + line.count.size(), copies).ptr;
    end = Put(end, "x ");
    line.count_length = static_cast<std::size_t>(end - line.count.data());
    line.text = item;
  } else {
    line.text = item.starts_with(' ') ? item.substr(1) : item;
  }
  return line;
}

// The lines of the items that copies merged. Empty entries add nothing, but every entry other
// than the last is followed by a line break.
std::string MagicItemLines(ItemLists lists, const std::vector<int>& copies) {
  const std::size_t count = ItemCount(lists);
  std::size_t bytes = 0;
  ForEachItem(lists, [&](std::size_t i, std::size_t, const std::string& item) {
    if (item.empty()) return;
    bytes += LineOf(item, copies[i]).size() + (i + 1 < count ? kLineBreak.size() : 0);
  });
  std::string text;
  ResizeOnHugePages(text, bytes);
  char* out = text.data();
  ForEachItem(lists, [&](std::size_t i, std::size_t, const std::string& item) {
    if (item.empty()) return;
    const ItemLine line = LineOf(item, copies[i]);
    out = Put(Put(out, line.Count()), line.text);
    if (i + 1 < count) out = Put(out, kLineBreak);
  });
  return text;
}

}  // namespace

void AppendValueLines(std::string& text, const ValuableList& part) {
  AppendValueLinesWith(text, part, nullptr, kUnrecorded);
}

void AppendSpecialLines(std::string& text, const ValuableList& part) {
  AppendSpecialLinesWith(text, part, nullptr, kUnrecorded);
}

void AppendValuableLines(std::string& text, const ValuableList& part, ItemKind kind,
                         ValuableRecords* records, LineCache* cache) {
  // A composed name may stand where one of an earlier part stood.
  if (cache != nullptr && !part.composed_names.empty()) cache->Forget();
  const ValuableOf valuable{part, NumberedLinesOf(kind)};
  const auto append = [&](auto started) {
    if (kind == ItemKind::kSpecial) return AppendSpecialLinesWith(text, part, cache, started);
    if (part.lines.empty()) return AppendValueLinesWith(text, part, cache, started);
    AppendNumberedLinesWith(text, part, valuable.numbered, cache, started);
  };
  if (records == nullptr) return append(kUnrecorded);
  append([&](std::size_t i, std::size_t at, const LineCache::Line* cached) {
    ItemRecord line = RecordOf(valuable.Name(i), at, kind);
    line.value = valuable.Value(i);
    line.weight_cn = WeightOf(kind, part, i);
    if (cached != nullptr) line.line = cached->id;
    records->push_back(line);
  });
}

LineCache::Line* LineCache::Find(const LineKey& key, bool& found) {
  if (places_.empty()) places_.resize(std::size_t{1} << kPlaceBits);
  // Each part is multiplied in before the next comes, so that no two keys of nearby names and
  // small numbers cancel out.
  std::uint64_t hash =
      (reinterpret_cast<std::uintptr_t>(key.name) + key.name_length) * 0x9e3779b97f4a7c15ULL;
  hash = (hash ^ static_cast<std::uint64_t>(key.value)) * 0xbf58476d1ce4e5b9ULL;
  hash = (hash ^ static_cast<std::uint64_t>(key.encumbrance)) * 0x94d049bb133111ebULL;
  const std::size_t mask = places_.size() - 1;
  for (std::size_t at = static_cast<std::size_t>(hash >> (64 - kPlaceBits));;
       at = (at + 1) & mask) {
    std::uint32_t& place = places_[at];
    if (place == 0) {
      found = false;
      Line* const kept = Keep(place);
      if (kept != nullptr) kept->key = key;
      return kept;
    }
    Line& line = lines_[place - 1];
    if (line.key == key) {
      found = true;
      return &line;
    }
  }
}

LineCache::Line* LineCache::Find(std::uint32_t number, bool& found) {
  if (numbered_places_.size() <= number) numbered_places_.resize(std::size_t{number} + 1);
  std::uint32_t& place = numbered_places_[number];
  found = place != 0;
  return found ? &lines_[place - 1] : Keep(place);
}

LineCache::Line* LineCache::Keep(std::uint32_t& place) {
  if (lines_.empty()) lines_.reserve(kMostLines);
  if (lines_.size() == kMostLines) return nullptr;
  Line& kept = lines_.emplace_back();
  kept.id = next_id_++;
  place = static_cast<std::uint32_t>(lines_.size());
  return &kept;
}

std::span<const LineCache::Line*> LineCache::Found(std::size_t count) {
  if (found_.size() < count) found_.resize(count);
  return std::span(found_).first(count);
}

void LineCache::Forget() {
  std::fill(places_.begin(), places_.end(), 0);
  std::fill(numbered_places_.begin(), numbered_places_.end(), 0);
  lines_.clear();
}

namespace {

// Eight characters of a text as one word, read at once.
std::uint64_t WordAt(const char* at) {
  std::uint64_t word = 0;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// A hash of a text's characters, read eight at a time. The last few are read as the text's last
// eight, overlapping the word before them, so that every read is one whole word in a register.
std::uint64_t HashOf(std::string_view text) {
  constexpr std::uint64_t kMultiplier = 0x9e3779b97f4a7c15ULL;
  const auto mix = [](std::uint64_t hash, std::uint64_t word) {
    hash = (hash ^ word) * kMultiplier;
    return hash ^ (hash >> 29);
  };
  constexpr std::size_t kWord = sizeof(std::uint64_t);
  const std::size_t size = text.size();
  std::uint64_t hash = size * kMultiplier;
  std::size_t at = 0;
  for (; at + kWord <= size; at += kWord) hash = mix(hash, WordAt(text.data() + at));
  if (at < size) {
    std::uint64_t last = 0;
    if (size >= kWord) {
      last = WordAt(text.data() + size - kWord);
    } else {
      for (const char c : text) last = last << 8 | static_cast<unsigned char>(c);
    }
    hash = mix(hash, last);
  }
  return hash ^ (hash >> 32);
}

// The first position of every text among the items: open addressing on HashOf, so that the
// hundreds of thousands of magic items of a large press cost a probe or two each and no
// allocation of their own. The set keeps a copy of each first text, one after the other in one
// text that grows as they come, so that a probe reads its slot and then the characters it
// compares, and the set needs no list to stay where it is.
class FirstPositions {
 public:
  // The position of the first text equal to text, which is position where there is none yet.
  // REQUIRES: text is not empty
  std::uint32_t FirstOf(std::string_view text, std::uint32_t position) {
    if (2 * (used_ + 1) > slots_.size()) Grow();
    const auto hash = static_cast<std::uint32_t>(HashOf(text));
    Slot& slot = SlotOf(hash, text);
    if (slot.length == 0) {
      slot = {hash, position, static_cast<std::uint32_t>(texts_.size()),
              static_cast<std::uint32_t>(text.size())};
      texts_.append(text);
      ++used_;
    }
    return slot.position;
  }

 private:
  // No list of a press reaches 4 GiB of texts, so offsets and lengths fit 32 bits.
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t position = 0;
    std::uint32_t offset = 0;  // of the text in texts_
    std::uint32_t length = 0;  // 0 for an empty slot
  };

  // The slot that holds text, or the empty one where it belongs.
  Slot& SlotOf(std::uint32_t hash, std::string_view text) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
      Slot& slot = slots_[at];
      if (slot.length == 0) return slot;
      if (slot.hash == hash && slot.length == text.size() &&
          std::memcmp(texts_.data() + slot.offset, text.data(), text.size()) == 0) {
        return slot;
      }
    }
  }

  void Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
      if (slot.length == 0) continue;
      std::size_t at = slot.hash & mask;
      while (slots_[at].length != 0) at = (at + 1) & mask;
      slots_[at] = slot;
    }
  }

  std::vector<Slot> slots_ = std::vector<Slot>(1024);  // a power of two, at most half used
  std::size_t used_ = 0;
  std::string texts_;
};

// The first position of every name by the address of its characters: a name seen before is
// found by its address and length alone, without reading or hashing its characters.
class NamePositions {
 public:
  // The position that first_of gives for name, asked only the first time that name's characters
  // are seen.
  template <typename FirstOfName>
  std::uint32_t FirstOf(std::string_view name, FirstOfName first_of) {
    if (2 * (used_ + 1) > slots_.size()) Grow();
    Slot& slot = SlotOf(name.data(), name.size());
    if (slot.data == nullptr) {
      slot = {name.data(), static_cast<std::uint32_t>(name.size()), first_of()};
      ++used_;
    }
    return slot.position;
  }

 private:
  struct Slot {
    const char* data = nullptr;  // null for an empty slot
    std::uint32_t size = 0;
    std::uint32_t position = 0;
  };

  Slot& SlotOf(const char* data, std::size_t size) {
    const std::size_t mask = slots_.size() - 1;
    const std::uint64_t hash =
        (reinterpret_cast<std::uintptr_t>(data) + size) * 0x9e3779b97f4a7c15ULL;
    for (auto at = static_cast<std::size_t>(hash >> 40);; at = (at + 1) & mask) {
      Slot& slot = slots_[at & mask];
      if (slot.data == nullptr || (slot.data == data && slot.size == size)) return slot;
    }
  }

  void Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& slot : old) {
      if (slot.data != nullptr) SlotOf(slot.data, slot.size) = slot;
    }
  }

  std::vector<Slot> slots_ = std::vector<Slot>(256);  // a power of two, at most half used
  std::size_t used_ = 0;
};

}  // namespace

struct ItemMerger::Positions {
  FirstPositions first;
  NamePositions names;
};

ItemMerger::ItemMerger() : positions_(std::make_unique<Positions>()) {}
ItemMerger::~ItemMerger() = default;

void ItemMerger::Add(std::vector<std::string>& list) {
  const std::size_t start = copies_.size();
  copies_.resize(start + list.size(), 0);
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::string& item = list[i];
    if (item.empty()) continue;
    const auto position = static_cast<std::uint32_t>(start + i);
    const std::uint32_t first = positions_->first.FirstOf(item, position);
    ++copies_[first];
    // A later copy gives its memory back at once.
    if (first != position) std::string().swap(item);
  }
}

template <typename Text, typename FirstOf>
void ItemMerger::AddTexts(std::span<const Text> texts, std::vector<std::string>& firsts,
                          FirstOf first_of) {
  if (texts.empty()) return;
  // The entry that stood for the texts left out at the end is no longer at the end.
  if (left_out_last_ != nullptr) {
    left_out_last_->pop_back();
    copies_.pop_back();
    left_out_last_ = nullptr;
  }
  bool last_kept = false;
  for (const Text& text : texts) {
    last_kept = false;
    if (text.empty()) continue;
    const auto position = static_cast<std::uint32_t>(copies_.size());
    const std::uint32_t first = first_of(text, position);
    if (first != position) {
      ++copies_[first];
      continue;
    }
    firsts.emplace_back(text);
    copies_.push_back(1);
    last_kept = true;
  }
  if (last_kept) return;
  firsts.emplace_back();
  copies_.push_back(0);
  left_out_last_ = &firsts;
}

void ItemMerger::Add(std::span<const std::string> texts, std::vector<std::string>& firsts) {
  AddTexts(texts, firsts, [this](const std::string& text, std::uint32_t position) {
    return positions_->first.FirstOf(text, position);
  });
}

void ItemMerger::Add(std::span<const std::string_view> names, std::vector<std::string>& firsts) {
  AddTexts(names, firsts, [this](std::string_view name, std::uint32_t position) {
    return positions_->names.FirstOf(name,
                                     [&] { return positions_->first.FirstOf(name, position); });
  });
}

std::vector<int> ItemMerger::Copies() && { return std::move(copies_); }

namespace {

// The merge's second pass: every text becomes its line.
void WriteCounts(ItemLists lists, const std::vector<int>& copies) {
  ForEachItem(lists, [&](std::size_t i, std::size_t, std::string& item) {
    if (item.empty()) return;
    const ItemLine line = LineOf(item, copies[i]);
    item.replace(0, item.size() - line.text.size(), line.Count());
  });
}

// The counts of the lists' items as merged by ItemMerger, merging them first where copies does
// not count them yet.
std::vector<int> CopiesOf(ItemLists lists, std::vector<int> copies) {
  if (copies.size() == ItemCount(lists)) return copies;
  ItemMerger merger;
  for (std::vector<std::string>& list : lists) merger.Add(list);
  return std::move(merger).Copies();
}

// The records of the magic items, whose lines stand in text one after the other as
// MagicItemLines writes them: each named without its count and the blanks after it, and of
// the category of its list.
std::vector<ItemRecord> MagicItemRecords(ItemLists lists, const std::vector<int>& copies) {
  std::vector<ItemRecord> records;
  ReserveOnHugePages(
      records, static_cast<std::size_t>(
                   std::count_if(copies.begin(), copies.end(), [](int copy) { return copy > 0; })));
  std::size_t at = 0;
  ForEachItem(lists, [&](std::size_t i, std::size_t list, const std::string& item) {
    if (item.empty()) return;
    const ItemLine line = LineOf(item, copies[i]);
    ItemRecord& record =
        records.emplace_back(RecordOf(line.text, at + line.count_length, ItemKind::kMagic));
    record.count = copies[i];
    record.category = static_cast<MagicCategory>(list);
    at += line.size() + (i + 1 < copies.size() ? kLineBreak.size() : 0);
  });
  return records;
}

// The number that a text of digits only stands for, when it ends with suffix and fits Number;
// nothing else.
template <typename Number = std::int64_t>
std::optional<Number> NumberBefore(std::string_view text, std::string_view suffix) {
  if (!text.ends_with(suffix)) return std::nullopt;
  return WholeNumber<Number>(text.substr(0, text.size() - suffix.size()));
}

// A line of a valuables list read back: "NAME = V gold pieces", for special treasures
// "NAME = V gold pieces, encumbrance E cn"; a line of another form is a name alone.
ItemRecord ValuableOfLine(std::string_view line, std::size_t at, ItemKind kind) {
  const std::size_t equals = line.rfind(kEquals);
  const std::string_view rest =
      equals == std::string_view::npos ? std::string_view() : line.substr(equals + kEquals.size());
  std::optional<std::int64_t> value;
  std::optional<std::int32_t> weight = WeightOfKind(kind);
  if (kind == ItemKind::kSpecial) {
    const std::size_t middle = rest.find(kEncumbrance);
    value = WholeNumber<std::int64_t>(rest.substr(0, middle));
    weight = middle == std::string_view::npos
                 ? std::nullopt
                 : NumberBefore<std::int32_t>(rest.substr(middle + kEncumbrance.size()), kCn);
  } else {
    value = NumberBefore(rest, kGoldPieces);
  }
  if (!value || !weight) {
    ItemRecord record = RecordOf(line, at, kind);
    record.weight_cn = WeightOfKind(kind);
    return record;
  }
  ItemRecord record = RecordOf(line.substr(0, equals), at, kind);
  record.value = *value;
  record.weight_cn = *weight;
  return record;
}

// A magic item line read back: "3x NAME" for merged items, else the name alone.
ItemRecord MagicOfLine(std::string_view line, std::size_t at) {
  const std::size_t x = line.find("x ");
  const std::optional<std::int32_t> count =
      x == std::string_view::npos ? std::nullopt : WholeNumber<std::int32_t>(line.substr(0, x));
  if (!count || *count < 2) return RecordOf(line, at, ItemKind::kMagic);
  ItemRecord record = RecordOf(line.substr(x + 2), at + x + 2, ItemKind::kMagic);
  record.count = *count;
  return record;
}

// The records of the lines of a list field that are not empty.
template <typename Records, typename RecordOfLine>
Records RecordsOfList(const std::string& text, RecordOfLine record_of) {
  Records records;
  ForEachLine(text, [&](std::string_view line) {
    if (!line.empty()) records.push_back(record_of(line, line.data() - text.data()));
  });
  return records;
}

}  // namespace

void MergeEqualItems(std::vector<std::string>& items) {
  const ItemLists lists(&items, 1);
  WriteCounts(lists, CopiesOf(lists, {}));
}

float CoinValue(const RollTotals& totals) {
  const float cp = totals.coins[0].value_or(0.0f);
  const float sp = totals.coins[1].value_or(0.0f);
  const float ep = totals.coins[2].value_or(0.0f);
  const float gp = totals.coins[3].value_or(0.0f);
  const float pp = totals.coins[4].value_or(0.0f);
  return cp / 100 + sp / 10 + ep / 2 + gp + pp * 5;
}

std::string TotalValueText(float coin_value, std::int64_t valuables) {
  // Below 10,000,000 the coin value is read as its field shows it (7 significant digits), so
  // that single-precision noise such as 0.0700000003 does not reach the grand total. From
  // there on every single-precision number is whole.
  std::int64_t cents;
  if (coin_value >= 1e7f) {
    cents = static_cast<std::int64_t>(coin_value) * kCentsPerGoldPiece;
  } else {
    cents = std::llround(PlainFormValue(coin_value) * kCentsPerGoldPiece);
  }
  cents += valuables * kCentsPerGoldPiece;
  std::string text = PlainForm(cents / kCentsPerGoldPiece);
  const std::int64_t fraction = cents % kCentsPerGoldPiece;
  if (fraction != 0) {
    text += '.';
    text += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
  }
  return text;
}

void WriteResultFields(ListedPress result, ResultFields& fields, PressRecords* records) {
  const RollTotals& totals = result.totals;
  std::string* const coin_fields[kCoinColumnCount] = {
      &fields.cp_print, &fields.sp_print, &fields.ep_print, &fields.gp_print, &fields.pp_print};
  float all_coins = 0.0f;
  for (int coin = 0; coin < kCoinColumnCount; ++coin) {
    *coin_fields[coin] = PlainForm(totals.coins[coin]);
    all_coins += totals.coins[coin].value_or(0.0f);
  }
  fields.total_coins = PlainForm(all_coins);
  const float coin_value = CoinValue(totals);
  fields.total_coin_value = PlainForm(coin_value);

  fields.gem_no = PlainForm(totals.gems);
  fields.gem_value = PlainForm(result.gems.total_value);
  fields.jewelry_no = PlainForm(totals.jewelry);
  fields.jewelry_value = PlainForm(result.jewelry.total_value);
  fields.special_no = PlainForm(totals.specials);
  fields.special_value = PlainForm(result.specials.total_value);
  fields.total_value = TotalValueText(coin_value, result.gems.total_value.value_or(0) +
                                                      result.jewelry.total_value.value_or(0) +
                                                      result.specials.total_value.value_or(0));
  fields.gem_print = std::move(result.gems.lines);
  fields.jewelry_print = std::move(result.jewelry.lines);
  fields.special_print = std::move(result.specials.lines);

  const ItemLists items(result.magic_items);
  const std::vector<int> copies = CopiesOf(items, std::move(result.magic_copies));
  fields.magic_item = MagicItemLines(items, copies);
  if (records == nullptr) return;
  records->coins = totals.exact_coins;
  records->gems = std::move(result.gems.records);
  records->jewelry = std::move(result.jewelry.records);
  records->specials = std::move(result.specials.records);
  records->magic_items = MagicItemRecords(items, copies);
}

PressRecords RecordsOfFields(const ResultFields& fields) {
  PressRecords records;
  for (std::size_t coin = 0; coin < kCoinKinds.size(); ++coin) {
    const std::string& amount = fields.*kCoinKinds[coin].amount;
    const double number = amount.empty() ? 0.0 : CLocaleNumber(amount);
    // A field that is no number of coins (edited) counts none.
    records.coins[coin] = number >= 0 && number < 9e18 ? std::llround(number) : 0;
  }
  for (const ItemKind kind : {ItemKind::kGem, ItemKind::kJewelry, ItemKind::kSpecial}) {
    ValuableRecords& list = kind == ItemKind::kGem       ? records.gems
                            : kind == ItemKind::kJewelry ? records.jewelry
                                                         : records.specials;
    list = RecordsOfList<ValuableRecords>(
        fields.*ListOf(kind),
        [kind](std::string_view line, std::size_t at) { return ValuableOfLine(line, at, kind); });
  }
  records.magic_items = RecordsOfList<std::vector<ItemRecord>>(fields.magic_item, MagicOfLine);
  return records;
}

}  // namespace hoard
