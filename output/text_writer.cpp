#include "output/documents.h"
#include "output/press_command.h"
#include "output/sections.h"
#include "output/split_sections.h"
#include "output/writers.h"
#include "text/block_writer.h"
#include "text/number_forms.h"

namespace hoard::output {
namespace {

void AppendList(BlockWriter& out, std::string_view list) {
  ForEachListLine(list, [&out](std::string_view line) {
    out.Append("  ");
    out.Append(line);
    out.Append('\n');
  });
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

void AppendShare(BlockWriter& out, const SharePart& part,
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
  for (const ValuableGroup& group : groups) {
    out.Append("    ");
    out.Append(GroupLine(group));
    out.Append('\n');
  }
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
                     const HoardSplit& split) {
  out.Append(kSharesHeading);
  out.Append(":\n\n");
  const auto groups = GroupedValuables(fields, records, split);
  for (std::size_t share = 0; share < split.parts.size(); ++share) {
    AppendShare(out, split.parts[share], groups[share]);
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

void WriteText(const Press& press, std::ostream& out, SeedOrigin origin, const HoardSplit* split) {
  BlockWriter writer(out);
  AppendText(writer, press);
  if (split != nullptr) {
    std::optional<PressRecords> read_back;
    writer.Append('\n');
    AppendSplitText(writer, press.state.results, RecordsToWrite(press, read_back), *split);
  }
  if (origin == SeedOrigin::kDrawn) {
    writer.Append('\n');
    writer.Append(SeedAndCommand(press));
    writer.Append('\n');
  }
  writer.Flush();
}

}  // namespace hoard::output
