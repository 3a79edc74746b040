#include "output/documents.h"
#include "output/press_command.h"
#include "output/sections.h"
#include "output/writers.h"
#include "text/block_writer.h"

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

}  // namespace

void AppendText(BlockWriter& writer, const Press& press) {
  const ResultFields& fields = press.state.results;
  if (!press.state.title.empty()) {
    writer.Append("Treasure Name: ");
    writer.Append(press.state.title);
    writer.Append("\n\n");
  }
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

void WriteText(const Press& press, std::ostream& out, SeedOrigin origin) {
  BlockWriter writer(out);
  AppendText(writer, press);
  if (origin == SeedOrigin::kDrawn) {
    writer.Append('\n');
    writer.Append(SeedAndCommand(press));
    writer.Append('\n');
  }
  writer.Flush();
}

}  // namespace hoard::output
