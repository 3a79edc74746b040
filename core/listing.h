#ifndef HOARD_CORE_LISTING_H_
#define HOARD_CORE_LISTING_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/listed_press.h"
#include "core/press_records.h"
#include "core/press_state.h"

namespace hoard {

// Merges equal texts (same characters, same case) into the first of them, which becomes the
// count, "x " and the text ("3x Potion of Healing"); the later ones become empty. Every text
// that then begins with a blank loses that one blank.
void MergeEqualItems(std::vector<std::string>& items);

// The first pass of MergeEqualItems over lists of items handed over one after the other, as
// if they were one list: a press merges the magic items of each category as it rolls them.
// Every list stays where it is, unchanged in length, until the copies are taken.
class ItemMerger {
 public:
  ItemMerger();
  ItemMerger(const ItemMerger&) = delete;
  ItemMerger& operator=(const ItemMerger&) = delete;
  ~ItemMerger();

  // Merges the next list: a text equal to one before it (in this list or an earlier one) is
  // emptied, its memory given back, and counted as a copy of the first.
  void Add(std::vector<std::string>& list);

  // Merges the next texts into firsts, which holds only the first of equal texts: a text
  // unlike every one before it is copied to its end, a copy or an empty text is only counted.
  // Where the texts handed over so far end with one left out, firsts ends with an empty entry
  // in its stead, so that the lists read as the merged lists of Add with their emptied entries
  // left out, save the last. A press rolls its items a few hundred at a time into the same
  // strings and keeps only what this leaves in firsts.
  // REQUIRES: every call with a list comes before the first call with the next list, and the
  // lists are not moved while merged; a merger merges either with this or with Add.
  void Add(std::span<const std::string> texts, std::vector<std::string>& firsts);

  // The same for names that view characters which stay where they are while the merger is used,
  // the same characters for equal names wherever that can be (the names of one table): a name
  // whose characters were seen before is merged without reading them.
  void Add(std::span<const std::string_view> names, std::vector<std::string>& firsts);

  // How many equal texts each item stands for, position by position over every list added: 0
  // for an emptied or empty one.
  std::vector<int> Copies() &&;

 private:
  struct Positions;

  // Merges texts into firsts as Add does, with first_of(text, position) the position of the
  // first text equal to text, which becomes position where there is none yet.
  template <typename Text, typename FirstOf>
  void AddTexts(std::span<const Text> texts, std::vector<std::string>& firsts, FirstOf first_of);

  std::unique_ptr<Positions> positions_;
  std::vector<int> copies_;
  std::vector<std::string>* left_out_last_ = nullptr;  // the list that ends with that entry
};

// The gold-piece value of coin totals: cp / 100 + sp / 10 + ep / 2 + gp + pp × 5, in single
// precision like the totals themselves.
float CoinValue(const RollTotals& totals);

// The grand total: the coin value as its field shows it plus whole gold pieces, written in
// full with a fraction only where the coin value has one.
std::string TotalValueText(float coin_value, std::int64_t valuables);

// Appends the lines of part, the whole or a part of a list, to text: of gems or jewelry
// ("Star Opal = 2000 gold pieces") or of special treasures ("Statuette = 700 gold pieces,
// encumbrance 35 cn"). A line break comes before every line but the first of text, so a list
// appended part by part reads as the whole list appended at once.
void AppendValueLines(std::string& text, const ValuableList& part);
void AppendSpecialLines(std::string& text, const ValuableList& part);

// What a line of a valuables list is made of: its name (by the address and the length of its
// characters) and its numbers.
struct LineKey {
  const char* name = nullptr;
  std::size_t name_length = 0;
  std::int64_t value = 0;
  std::int64_t encumbrance = 0;  // special treasures only
  bool operator==(const LineKey&) const = default;
};

// The lines of one list as they were written, to be copied again: the 1.8 million gems of a
// large press have a few thousand different lines. Lines are kept by their keys, or by their
// numbers for valuables held by number, up to kMostLines of them; later ones are written piece
// by piece. A line is known by the address of its name, so the cache serves one list, whose
// names keep their characters while it is listed, except those composed for one part (which
// forget every line before them).
class LineCache {
 public:
  static constexpr std::size_t kLineBytes = 80;  // the bytes copied for a kept line
  static constexpr std::size_t kMostLines = 8192;

  struct Line {
    LineKey key;  // unset for a numbered line
    // Its number among every line the cache kept, counted on past Forget: equal numbers, equal
    // lines.
    std::uint32_t id = 0;
    std::size_t length = 0;  // 0 for a line too long to be kept
    std::array<char, kLineBytes> text{};
  };

  // The line of key, with found set, or the line to keep it in, with found cleared: its key
  // is set, the rest is the caller's to write. nullptr where no more lines can be kept.
  Line* Find(const LineKey& key, bool& found);
  // The same for the line of number among the NumberedLines of the list's valuables, found in
  // one step.
  Line* Find(std::uint32_t number, bool& found);

  // Forgets every line kept so far.
  void Forget();

  // Room for count lines found, between two passes over the lines of one part.
  std::span<const Line*> Found(std::size_t count);

 private:
  static constexpr int kPlaceBits = 14;  // twice kMostLines: the places are never half full

  // A new line, its place written to place; nullptr where no more lines can be kept.
  Line* Keep(std::uint32_t& place);

  // 0 for none, else 1 + the line's place in lines_: by hash of key, and by number.
  std::vector<std::uint32_t> places_;
  std::vector<std::uint32_t> numbered_places_;
  std::vector<Line> lines_;  // room for kMostLines, made at the first line
  std::vector<const Line*> found_;
  std::uint32_t next_id_ = 0;
};

// Appends the lines of part for valuables of kind (special treasures as AppendSpecialLines,
// gems and jewelry as AppendValueLines) and, given records, the record of each line, named
// without the blanks its name begins with. Given a cache, the lines it holds are copied from
// it and the others kept in it; every part of one list is to be given the same cache.
void AppendValuableLines(std::string& text, const ValuableList& part, ItemKind kind,
                         ValuableRecords* records, LineCache* cache = nullptr);

// The records as the fields show them, for a press that kept none (read back from a press
// file, or whose fields were edited): each list line read back by its form (name, count,
// value, encumbrance; a line of another form is a name alone), magic items without a
// category, and the coins as their fields show them, rounded past 2^24.
PressRecords RecordsOfFields(const ResultFields& fields);

// Writes every result field from the press's totals, listed valuables and magic items, and,
// given records, the press's records: its exact coins, the records the valuables were listed
// with and one record per magic item line (named without its count and the blanks after it).
void WriteResultFields(ListedPress press, ResultFields& fields, PressRecords* records = nullptr);

}  // namespace hoard

#endif  // HOARD_CORE_LISTING_H_
