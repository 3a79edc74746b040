#include <algorithm>

#include "output/documents.h"
#include "output/press_command.h"
#include "output/sections.h"
#include "output/split_sections.h"
#include "output/writers.h"
#include "text/block_writer.h"
#include "text/number_forms.h"
#include "text/sixteen_bytes.h"

namespace hoard::output {
namespace {

// The most bytes a step of AppendList writes past where it stands: sixteen bytes of lines,
// the break "\n  " of the next line and sixteen bytes after it (PutLineBytes).
constexpr std::size_t kListStepBytes = 40;

#if defined(__SSE2__)
// Writes the sixteen bytes of a list at from, inside a line, at to as the text writes them,
// when they hold no CR or the CR LF of one line break followed by more of the next line,
// without a branch on which; returns the bytes written, 0 (and nothing written) for any
// other sixteen bytes.
// REQUIRES: 34 bytes of list at from, kListStepBytes of room at to.
std::size_t PutLineBytes(const char* from, char* to) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
  const auto returns =
      static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r'))));
  const auto feeds =
      static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))));
  // A second CR could start an empty line, and one in the last three bytes ends the sixteen
  // before the next line shows.
  if ((returns & (returns - 1)) != 0 || returns >= 1U << 14 ||
      (feeds & returns << 1) != returns << 1) {
    return 0;
  }
  return PutSixteenWithLineBreak(bytes, returns, from, to, "\n  ");
}
#endif

// Each line of a list that is not empty, indented by two blanks and ended by a line feed.
void AppendList(BlockWriter& out, std::string_view list) {
  const char* from = list.data();
  const char* const last = from + list.size();
  const auto line_break_at = [last](const char* at) {
    return last - at >= 2 && at[0] == '\r' && at[1] == '\n';
  };
  bool line_start = true;
  while (from != last) {
    const BlockWriter::Room room = out.RoomFor(kListStepBytes);
    char* to = room.begin;
    while (from != last && static_cast<std::size_t>(room.end - to) >= kListStepBytes) {
      if (line_start) {
        if (line_break_at(from)) {
          from += 2;  // an empty line is left out
          continue;
        }
        to = std::copy_n("  ", 2, to);
        line_start = false;
      }
#if defined(__SSE2__)
      if (StepOverSixteen(PutLineBytes, from, last, to)) continue;
#endif
      if (line_break_at(from)) {
        *to++ = '\n';
        from += 2;
        line_start = true;
      } else {
        *to++ = *from++;
      }
    }
    out.Filled(to);
  }
  if (!line_start) out.Append('\n');
}

void AppendValuables(BlockWriter& out, const ResultFields& fields,
                     const ValuablesSection& section) {
  out.Append(section.heading);
  out.Append(":\n");
  AppendList(out, fields.*section.list);
  out.Append("There are ");
  out.Append(Shown(fields.*section.count));
  out.Append(' ');
  out.Append(section.noun);
  out.Append(" with a total value of ");
  out.Append(Shown(fields.*section.value));
  out.Append(" gp\n\n");
}

// A group's line as GroupLine has it, "    3x Onyx = 50 gold pieces each\n", all after its
// count written once a group of the hoard and form (one valuable or more) in tails.
void AppendGroupLine(BlockWriter& out, WrittenOnce& tails, const ValuableGroup& group) {
  out.Append("    ");
  const bool many = group.count != 1;
  if (many) {
    AppendWholeNumber(out, group.count);
    out.Append('x');
  }
  tails.Append(out, 2 * std::size_t{group.number} + (many ? 1 : 0), [&](BlockWriter& tail) {
    if (many) tail.Append(' ');
    tail.Append(group.name);
    tail.Append(" = ");
    AppendWholeNumber(tail, group.value);
    tail.Append(many ? " gold pieces each\n" : " gold pieces\n");
  });
}

void AppendShare(BlockWriter& out, WrittenOnce& tails, const SharePart& part,
                 const std::vector<ValuableGroup>& groups) {
  out.Append(part.share.name);
  out.Append(", portion ");
  out.Append(PortionText(part.share.halves));
  out.Append("\n  Coins: ");
  out.Append(CoinsText(part.coins));
  out.Append("\n  Valuables: ");
  if (part.valuables.empty()) {
    out.Append("none\n");
  } else {
    out.Append(PlainForm(part.valuables.size()));
    out.Append(" with a total value of ");
    out.Append(PlainForm(part.valuables_value));
    out.Append(" gp\n");
  }
  for (const ValuableGroup& group : groups) AppendGroupLine(out, tails, group);
  out.Append("  Value: ");
  out.Append(GoldPiecesText(part.value_cents));
  out.Append(" gp\n  Experience: ");
  out.Append(PlainForm(part.experience));
  out.Append(" points\n  Weight: ");
  out.Append(PlainForm(part.weight_cn));
  out.Append(" cn\n\n");
}

}  // namespace

void AppendTitleLine(BlockWriter& out, const Press& press) {
  if (press.state.title.empty()) return;
  out.Append("Treasure Name: ");
  out.Append(press.state.title);
  out.Append("\n\n");
}

void AppendSplitText(BlockWriter& out, const ResultFields& fields, const PressRecords& records,
                     const SplitToWrite& to_write) {
  const HoardSplit& split = to_write.get();
  out.Append(kSharesHeading);
  out.Append(":\n\n");
  const auto& groups = to_write.Groups(fields, records);
  WrittenOnce tails;
  for (std::size_t share = 0; share < split.parts.size(); ++share) {
    AppendShare(out, tails, split.parts[share], groups[share]);
  }
  out.Append("Leftover: ");
  out.Append(CoinsText(split.leftover));
  out.Append('\n');
  for (const std::string& note : SplitNotes(split)) {
    out.Append(note);
    out.Append('\n');
  }
  out.Append('\n');
  out.Append(kMagicItemsInNoShare);
  out.Append(":\n");
  AppendList(out, fields.magic_item);
}

void AppendText(BlockWriter& writer, const Press& press) {
  const ResultFields& fields = press.state.results;
  AppendTitleLine(writer, press);
  writer.Append("Coins: ");
  for (const CoinKind& coin : kCoinKinds) {
    if (&coin != kCoinKinds.data()) writer.Append(", ");
    writer.Append(Shown(fields.*coin.amount));
    writer.Append(' ');
    writer.Append(coin.unit);
  }
  writer.Append("\nThere are ");
  writer.Append(Shown(fields.total_coins));
  writer.Append(" coins for a value of ");
  writer.Append(Shown(fields.total_coin_value));
  writer.Append(" gp\n\n");
  AppendValuables(writer, fields, kGems);
  AppendValuables(writer, fields, kJewelry);
  writer.Append("This treasure's total monetary value is ");
  writer.Append(Shown(fields.total_value));
  writer.Append(" gp\n\n");
  AppendValuables(writer, fields, kSpecials);
  writer.Append(kMagicItemsHeading);
  writer.Append(":\n");
  AppendList(writer, fields.magic_item);
}

void WriteText(const Press& press, std::ostream& out, SeedOrigin origin,
               const SplitToWrite& split) {
  BlockWriter writer(out);
  AppendText(writer, press);
  if (split) {
    std::optional<PressRecords> read_back;
    writer.Append('\n');
    AppendSplitText(writer, press.state.results, RecordsToWrite(press, read_back), split);
  }
  if (origin == SeedOrigin::kDrawn) {
    writer.Append('\n');
    writer.Append(SeedAndCommand(press));
    writer.Append('\n');
  }
  writer.Flush();
}

}  // namespace hoard::output
