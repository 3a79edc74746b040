/*
 * Writes a pressed hoard as an indented JSON document of coins, totals and items, and adds the
 * shares and leftover when a split is given. WriteItems wraps AppendItemsDocument, which reads
 * everything from one PressRecords, either the press's own or one rebuilt from its result fields.
 * Long item lists go through AppendItemsInChunks, where worker threads fill a ring of texts and
 * the calling thread appends them in order, so the output is the same as from a single pass. The
 * number and gold piece helpers write straight into the BlockWriter's room.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <new>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "core/listing.h"
#include "output/documents.h"
#include "output/split_sections.h"
#include "output/writers.h"
#include "text/block_writer.h"
#include "text/escapes.h"

namespace hoard::output {
namespace {

constexpr std::string_view kFormatName = "hoard-items";
constexpr int kVersion = 1;

// Adds the values in whole gold pieces, unlike the coin sums in hundredths; an empty list gives 0.
// The record's count does not enter the sum.
std::int64_t SumOfValues(const ValuableRecords& records) {
  std::int64_t sum = 0;
  for (const ItemRecord& record : records) sum += record.value;
  return sum;
}

// The quote that closes the kind is left to the literal after it, so an item with a category and
// one without share the same opening. Magic items get neither value nor weight keys.
void AppendItem(BlockWriter& out, const ResultFields& fields, const ItemRecord& record) {
  out.Append("{\"kind\": \"");
  out.Append(ItemKindName(record.kind));
  // Valuables have no category, nor magic items read back from fields.
  const std::string_view category = MagicCategoryName(record.category);
  if (!category.empty()) {
    out.Append("\", \"category\": \"");
    out.Append(category);
  }
  out.Append("\", \"name\": ");
  AppendJsonString(out, NameOf(fields, record));
  out.Append(", \"count\": ");
  AppendWholeNumber(out, record.count);
  if (record.kind != ItemKind::kMagic) {
    out.Append(", \"value\": ");
    AppendWholeNumber(out, record.value);
    out.Append(", \"weightCn\": ");
    AppendWholeNumber(out, record.weight_cn);
  }
  out.Append('}');
}

// A JSON array with one element a line, each indented two blanks more than indent: every
// element that elements hands to the function it is given (a function that appends it), "[]"
// for none.
template <typename ElementsFunction>
void AppendArrayOfLines(BlockWriter& out, std::string_view indent, ElementsFunction&& elements) {
  // The line break goes before an element, not after it, so no element needs to know whether
  // another follows. The closing bracket gets a line of its own only if something was written.
  out.Append('[');
  bool first = true;
  elements([&](const auto& append_element) {
    out.Append(first ? "\n" : ",\n");
    out.Append(indent);
    out.Append("  ");
    append_element();
    first = false;
  });
  if (!first) {
    out.Append('\n');
    out.Append(indent);
  }
  out.Append(']');
}

// {"cp": 9000, "sp": 300, "ep": 0, "gp": 1200, "pp": 0}
void AppendCoins(BlockWriter& out, const CoinCounts& coins) {
  for (std::size_t coin = 0; coin < kCoinKinds.size(); ++coin) {
    out.Append(coin == 0 ? "{\"" : ", \"");
    out.Append(kCoinKinds[coin].unit);
    out.Append("\": ");
    AppendWholeNumber(out, coins[coin]);
  }
  out.Append('}');
}

// Hundredths of a gold piece as gold pieces: their digits, written into the kGoldPiecesDigits
// characters at digits, end where the returned pointer points.
constexpr std::size_t kGoldPiecesDigits = 24;
// With hundredths, 1200 gives "12", 1250 gives "12.5" and 1205 gives "12.05": a trailing zero is
// dropped, a leading one kept. At most 21 characters for the whole part and 3 for the point and
// fraction fill kGoldPiecesDigits exactly. No terminator is written, and cents must not be
// negative, as the fraction's digits are built from its remainder.
char* GoldPiecesDigits(char* digits, std::int64_t cents) {
  char* end = std::to_chars(digits, digits + 21, cents / kCentsPerGoldPiece).ptr;
  const std::int64_t fraction = cents % kCentsPerGoldPiece;
  if (fraction == 0) return end;
  *end++ = '.';
  *end++ = static_cast<char>('0' + fraction / 10);
  if (fraction % 10 != 0) *end++ = static_cast<char>('0' + fraction % 10);
  return end;
}

// {"kind": "gem", "name": "Onyx", "value": 50, "count": 3}, all but its count written once a
// group of the hoard (heads).
void AppendValuableGroup(BlockWriter& out, WrittenOnce& heads, const ValuableGroup& group) {
  // The head is kept under group.number and reused for later shares holding pieces of the same
  // group, so it may depend on nothing that differs between shares. That is why it stops just
  // before the count.
  heads.Append(out, group.number, [&group](BlockWriter& head) {
    head.Append("{\"kind\": \"");
    head.Append(ItemKindName(group.kind));
    head.Append("\", \"name\": ");
    AppendJsonString(head, group.name);
    head.Append(", \"value\": ");
    AppendWholeNumber(head, group.value);
    head.Append(", \"count\": ");
  });
  AppendWholeNumber(out, group.count);
  out.Append('}');
}

// The caller passes the same heads for all shares of a split. indent is that of the share's own
// line, so its valuables stand two blanks deeper.
void AppendShareObject(BlockWriter& out, WrittenOnce& heads, const SharePart& part,
                       const std::vector<ValuableGroup>& groups, std::string_view indent) {
  out.Append("{\"name\": ");
  AppendJsonString(out, part.share.name);
  out.Append(", \"portion\": ");
  out.Append(PortionText(part.share.halves));
  out.Append(", \"coins\": ");
  AppendCoins(out, part.coins);
  out.Append(", \"valuables\": ");
  AppendArrayOfLines(out, indent, [&](const auto& element) {
    for (const ValuableGroup& group : groups) {
      element([&] { AppendValuableGroup(out, heads, group); });
    }
  });
  out.Append(", \"valueGp\": ");
  AppendGoldPieces(out, part.value_cents);
  out.Append(", \"experience\": ");
  AppendWholeNumber(out, part.experience);
  out.Append(", \"weightCn\": ");
  AppendWholeNumber(out, part.weight_cn);
  out.Append('}');
}

// The chunks of AppendItemsInChunks: workers take them in order and write each into one of
// kSlots texts, which Chunks then hands on in order, so that a few chunks' memory serves them
// all.
class Chunks {
 public:
  static constexpr std::size_t kItems = 8192;  // a chunk's
  static constexpr std::size_t kWorkers = 3;

  // Rounds the number of chunks up: 20000 items make 3 chunks, the last of 3616. write is kept by
  // reference and must outlive this object.
  Chunks(std::size_t count, const ItemsWriter& write)
      : count_(count), chunks_((count + kItems - 1) / kItems), write_(write) {}
  Chunks(const Chunks&) = delete;
  Chunks& operator=(const Chunks&) = delete;
  // If appending in HandOn throws, this still joins the workers before the slots and the mutex
  // they use are destroyed.
  ~Chunks() { Stop(); }

  // Starts up to kWorkers workers; whether any started.
  bool Start() {
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
    // One worker is enough to finish all chunks, so a thread that cannot be started just ends the
    // loop. With none, the caller writes the items itself.
    for (std::size_t i = 0; i < kWorkers; ++i) {
      try {
        workers_.emplace_back([this] { Work(); });
      } catch (const std::system_error&) {
        break;
      } catch (const std::bad_alloc&) {
        break;
      }
    }
#endif
    return !workers_.empty();
  }

  // Hands on every chunk in order as it is written; rethrows what a worker threw.
  void HandOn(BlockWriter& out) {
    for (std::size_t chunk = 0; chunk < chunks_; ++chunk) {
      Slot& slot = slots_[chunk % kSlots];
      {
        std::unique_lock lock(mutex_);
        // A failure ends the wait even if this slot will never be filled; without that test the
        // wait could last forever. Chunks appended before it stay in out.
        written_.wait(lock, [&] { return slot.written || failure_; });
        if (failure_) break;
      }
      // Read without the lock: while handed_ has not moved past this chunk, no worker may take the
      // chunk that reuses its slot.
      out.Append(slot.text);
      {
        const std::lock_guard lock(mutex_);
        slot.written = false;
        ++handed_;
      }
      handed_on_.notify_all();
    }
    // Once the workers are joined, failure_ can be read without the lock.
    Stop();
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  // With 3 workers there are 8 slots. Chunk 8 shares slot 0 with chunk 0, so it cannot be taken
  // until handed_ is at least 1.
  static constexpr std::size_t kSlots = 2 * kWorkers + 2;

  struct Slot {
    std::string text;
    bool written = false;
  };

  // A worker: writes chunks until none is left or one failed (std::bad_alloc), which HandOn
  // then rethrows.
  void Work() {
    // An exception leaving a thread's function would end the program, so it is stored for the
    // calling thread. The first one is kept, and stopped_ keeps the other workers from taking
    // further chunks.
    try {
      WriteChunks();
    } catch (...) {
      const std::lock_guard lock(mutex_);
      if (!failure_) failure_ = std::current_exception();
      stopped_ = true;
      written_.notify_all();
      handed_on_.notify_all();
    }
  }

  // Each worker has its own lines, sink and writer, so write_ runs outside the lock, at the same
  // time as in other workers. It must therefore not change anything they share.
  void WriteChunks() {
    WrittenLines lines;
    TextSink sink;
    std::ostream stream(&sink);
    BlockWriter writer(stream);
    while (true) {
      std::size_t chunk = 0;
      {
        std::unique_lock lock(mutex_);
        // A chunk's slot is free once the chunk kSlots before it is handed on.
        handed_on_.wait(lock,
                        [&] { return stopped_ || taken_ == chunks_ || taken_ < handed_ + kSlots; });
        if (stopped_ || taken_ == chunks_) return;
        chunk = taken_++;
        // Takes over the slot's old string for its capacity, so later chunks need fewer
        // allocations; its old content is cleared before writing.
        sink.text = std::move(slots_[chunk % kSlots].text);
      }
      sink.text.clear();
      write_(writer, lines, chunk * kItems, std::min(count_, (chunk + 1) * kItems));
      // The writer may still hold bytes of this chunk, so they must reach sink.text before it is
      // moved into the slot.
      writer.Flush();
      {
        const std::lock_guard lock(mutex_);
        slots_[chunk % kSlots] = {std::move(sink.text), true};
      }
      written_.notify_all();
    }
  }

  // Runs twice after a normal HandOn, there and in the destructor, hence the joinable test. A
  // worker in the middle of a chunk finishes it before it sees stopped_.
  void Stop() {
    {
      const std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    handed_on_.notify_all();
    for (std::thread& worker : workers_) {
      if (worker.joinable()) worker.join();
    }
  }

  std::size_t count_;
  std::size_t chunks_;
  const ItemsWriter& write_;
  std::array<Slot, kSlots> slots_;
  std::mutex mutex_;
  std::condition_variable written_;    // for HandOn: a chunk written, or a failure
  std::condition_variable handed_on_;  // for the workers: a slot freed, or the stop
  // Guarded by mutex_, as are handed_, stopped_ and the written flags while workers run. handed_
  // <= taken_ <= handed_ + kSlots holds throughout.
  std::size_t taken_ = 0;              // chunks taken by workers
  std::size_t handed_ = 0;             // chunks handed on
  bool stopped_ = false;
  std::exception_ptr failure_;
  std::vector<std::thread> workers_;
};

}  // namespace

std::streamsize TextSink::xsputn(const char* bytes, std::streamsize count) {
  text.append(bytes, static_cast<std::size_t>(count));
  return count;
}

// An eof argument appends nothing but still reports success, since not_eof turns it into a value
// other than eof.
TextSink::int_type TextSink::overflow(int_type c) {
  if (!traits_type::eq_int_type(c, traits_type::eof()))
    text.push_back(traits_type::to_char_type(c));
  return traits_type::not_eof(c);
}

// Up to 16384 items are written by one call on this thread, even for a count of 0. Above that,
// write is called from several threads with ranges [first, end) that may finish in any order, so
// its output must depend on the range alone.
void AppendItemsInChunks(BlockWriter& out, std::size_t count, const ItemsWriter& write) {
  if (count > 2 * Chunks::kItems) {
    Chunks chunks(count, write);
    if (chunks.Start()) return chunks.HandOn(out);
  }
  WrittenLines lines;
  write(out, lines, 0, count);
}

void AppendWholeNumber(BlockWriter& out, std::int64_t number) {
  // The longest value, -9223372036854775808, takes exactly 20 characters.
  constexpr std::size_t kDigits = 20;  // and a minus sign
  char* digits = out.RoomFor(kDigits).begin;
  if (number >= 0 && number < 100) {  // most counts and weights: no call
    if (number >= 10) *digits++ = static_cast<char>('0' + number / 10);
    *digits++ = static_cast<char>('0' + number % 10);
    out.Filled(digits);
    return;
  }
  out.Filled(std::to_chars(digits, digits + kDigits, number).ptr);
}

void AppendGoldPieces(BlockWriter& out, std::int64_t cents) {
  out.Filled(GoldPiecesDigits(out.RoomFor(kGoldPiecesDigits).begin, cents));
}

std::string GoldPiecesText(std::int64_t cents) {
  char digits[kGoldPiecesDigits];
  // Built from a pair of pointers because the digits have no terminator.
  return std::string(digits, GoldPiecesDigits(digits, cents));
}

// Writes two keys with no comma before or after them; the caller puts in what separates them from
// its other keys.
void AppendSplitKeys(BlockWriter& out, const ResultFields& fields, const PressRecords& records,
                     const SplitToWrite& to_write, std::string_view indent) {
  const HoardSplit& split = to_write.get();
  const std::string inner = std::string(indent) + "  ";
  out.Append(indent);
  out.Append("\"shares\": ");
  AppendArrayOfLines(out, indent, [&](const auto& element) {
    const auto& groups = to_write.Groups(fields, records);
    // Declared outside the loop so that a group's head written for one share serves the next ones.
    WrittenOnce heads;
    for (std::size_t share = 0; share < split.parts.size(); ++share) {
      element([&] { AppendShareObject(out, heads, split.parts[share], groups[share], inner); });
    }
  });
  out.Append(",\n");
  out.Append(indent);
  out.Append("\"leftover\": {\"coins\": ");
  AppendCoins(out, split.leftover);
  out.Append(", \"experience\": ");
  // The lost experience is counted in hundredths, so 150 is written as 1.5.
  AppendGoldPieces(out, split.experience_lost_cents);
  out.Append('}');
}

// The result refers either to the press's own records or to what is put into read_back, so both
// must outlive its use. read_back is left untouched when the press has records.
const PressRecords& RecordsToWrite(const Press& press, std::optional<PressRecords>& read_back) {
  if (press.records) return *press.records;
  return read_back.emplace(RecordsOfFields(press.state.results));
}

// The opening brace goes where the caller's line stands, without indent, and no line break follows
// the closing one, so the document can be the value of a key in another.
void AppendItemsDocument(BlockWriter& out, const Press& press, std::string_view indent,
                         const SplitToWrite& split) {
  std::optional<PressRecords> read_back;
  const PressRecords& records = RecordsToWrite(press, read_back);
  const std::string inner = std::string(indent) + "  ";
  // Starts with the comma that ends the previous key's line, which is why the first key, "format",
  // is written without it.
  const auto key = [&out, &inner](std::string_view name) {
    out.Append(",\n");
    out.Append(inner);
    out.Append(name);
  };
  out.Append("{\n");
  out.Append(inner);
  out.Append("\"format\": ");
  AppendJsonString(out, kFormatName);
  key("\"version\": ");
  AppendWholeNumber(out, kVersion);
  out.Append(",\n");
  AppendPressRequest(out, press, inner);
  key("\"coins\": ");
  AppendCoins(out, records.coins);
  const std::int64_t coin_cents = CoinValueCents(records);
  const std::array<std::int64_t, 3> valuables{
      SumOfValues(records.gems), SumOfValues(records.jewelry), SumOfValues(records.specials)};
  key("\"totals\": {\"coinValue\": ");
  AppendGoldPieces(out, coin_cents);
  out.Append(", \"gemValue\": ");
  AppendWholeNumber(out, valuables[0]);
  out.Append(", \"jewelryValue\": ");
  AppendWholeNumber(out, valuables[1]);
  out.Append(", \"specialValue\": ");
  AppendWholeNumber(out, valuables[2]);
  out.Append(", \"totalValue\": ");
  // Valuables are brought to hundredths before adding: coins of 1250 and valuables worth 300 gp
  // give 1250 + 30000 = 31250, written as 312.5.
  AppendGoldPieces(out,
                   coin_cents + (valuables[0] + valuables[1] + valuables[2]) * kCentsPerGoldPiece);
  out.Append("}");
  key("\"items\": [");
  const auto append_item = [&press](BlockWriter& to, const ItemRecord& record) {
    AppendItem(to, press.state.results, record);
  };
  // An array of one item a line, as AppendArrayOfLines lays it out.
  const std::string between = ",\n" + inner + "  ";
  const std::size_t count = ItemCount(records);
  AppendItemsInChunks(
      out, count, [&](BlockWriter& to, WrittenLines& lines, std::size_t first, std::size_t end) {
        // Numbered over the whole list, not the chunk: only item 0 drops the comma from between. A
        // chunk that starts at item 8192 begins with a comma, so the chunks join into one array.
        std::size_t number = first;
        const auto start = [&] {
          to.Append(std::string_view(between).substr(number++ == 0 ? 1 : 0));
        };
        ForEachItem(
            records, first, end,
            [&](const ValuableRecords& list, std::size_t at) {
              start();
              lines.Append(to, list, at, append_item);
            },
            [&](const ItemRecord& magic) {
              start();
              append_item(to, magic);
            });
      });
  // Puts the closing bracket on its own line after the last item; an empty list stays "[]".
  if (count > 0) {
    out.Append('\n');
    out.Append(inner);
  }
  out.Append(']');
  if (split) {
    out.Append(",\n");
    AppendSplitKeys(out, press.state.results, records, split, inner);
  }
  out.Append('\n');
  out.Append(indent);
  out.Append('}');
}

void WriteItems(const Press& press, std::ostream& out, const SplitToWrite& split) {
  BlockWriter writer(out);
  AppendItemsDocument(writer, press, "", split);
  writer.Append('\n');
  writer.Flush();
}

}  // namespace hoard::output
