#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/shares.h"
#include "output/documents.h"
#include "output/foundry.h"
#include "output/sections.h"
#include "output/writers.h"
#include "text/block_writer.h"
#include "text/escapes.h"
#include "text/lines.h"

namespace hoard::output {
namespace {

// The Foundry VTT core and the Old-School Essentials system the actor is written for.
constexpr std::string_view kStats =
    "{\"coreVersion\": \"13.351\", \"systemId\": \"ose\", \"systemVersion\": \"2.2.2\"}";

// The names the system and Item Piles read as coins ("... Coins"), cp to pp.
constexpr std::array<std::string_view, kCoinKinds.size()> kCoinNames{
    "Copper Coins", "Silver Coins", "Electrum Coins", "Gold Coins", "Platinum Coins"};

// The ends of the treasure items, by their tag: coins, gems, jewelry, and a special treasure's,
// which has none.
constexpr std::string_view kCoinsEnd =
    ", \"treasure\": true, \"tags\": [{\"title\": \"coins\", \"value\": \"coins\", \"label\": "
    "\"coins\"}]}}";
constexpr std::string_view kGemsEnd =
    ", \"treasure\": true, \"tags\": [{\"title\": \"gems\", \"value\": \"gems\", \"label\": "
    "\"gems\"}]}}";
constexpr std::string_view kJewelryEnd =
    ", \"treasure\": true, \"tags\": [{\"title\": \"jewelry\", \"value\": \"jewelry\", "
    "\"label\": \"jewelry\"}]}}";
constexpr std::string_view kSpecialEnd = ", \"treasure\": true}}";

// The Foundry item type of a magic item of each category.
constexpr std::string_view TypeOf(MagicCategory category) {
  switch (category) {
    case MagicCategory::kArmor:
      return "armor";
    case MagicCategory::kMissileWeapon:
    case MagicCategory::kSword:
    case MagicCategory::kOtherWeapon:
      return "weapon";
    default:
      return "item";
  }
}

// The end of a valuable's item, by its kind.
constexpr std::string_view EndOf(ItemKind kind) {
  if (kind == ItemKind::kGem) return kGemsEnd;
  return kind == ItemKind::kJewelry ? kJewelryEnd : kSpecialEnd;
}

// What follows an item's id: its name and type, and the opening of its "system".
void AppendNamed(BlockWriter& out, std::string_view name, std::string_view type) {
  out.Append(", \"name\": ");
  AppendJsonString(out, name);
  out.Append(", \"type\": \"");
  out.Append(type);
  out.Append("\", \"system\": {\"quantity\": {\"value\": ");
}

// What follows a treasure's id: its count, its worth per piece, its weight per piece in cn,
// then end, which marks it as treasure and gives its tag.
void AppendTreasure(BlockWriter& out, std::string_view name, std::int64_t count, std::int64_t cents,
                    std::int64_t weight_cn, std::string_view end) {
  AppendNamed(out, name, "item");
  AppendWholeNumber(out, count);
  out.Append("}, \"cost\": ");
  AppendGoldPieces(out, cents);
  out.Append(", \"weight\": ");
  AppendWholeNumber(out, weight_cn);
  out.Append(end);
}

// Writes the actor's items one a line, each with the id of the next document.
class ItemWriter {
 public:
  // The first item written is document number document: 1 for the actor's first.
  ItemWriter(BlockWriter& out, std::uint64_t seed, std::uint64_t document)
      : out_(out), seed_(seed), document_(document) {}

  void Coins(std::size_t coin, std::int64_t count) {
    Open();
    AppendTreasure(out_, kCoinNames[coin], count, kCoinCents[coin], 1, kCoinsEnd);
  }

  // A valuable, whose item but for its id is written once for each of its lines.
  void Valuable(const ResultFields& fields, WrittenLines& lines, const ValuableRecords& list,
                std::size_t at) {
    Open();
    lines.Append(out_, list, at, [&fields](BlockWriter& to, const ItemRecord& valuable) {
      AppendTreasure(to, NameOf(fields, valuable), 1, valuable.value * kCentsPerGoldPiece,
                     valuable.weight_cn, EndOf(valuable.kind));
    });
  }

  // A line of a magic item's text, whose whole text (every line) is its description.
  void Magic(std::string_view line, const ItemRecord& record, std::string_view text) {
    Open();
    AppendNamed(out_, line, TypeOf(record.category));
    AppendWholeNumber(out_, record.count);
    out_.Append("}, \"description\": \"");
    JsonStringContent html{out_};
    html.Append("<p>");
    bool first = true;
    ForEachLine(text, [&](std::string_view piece) {
      if (!first) html.Append("<br>");
      AppendHtmlEscaped(html, piece);
      first = false;
    });
    html.Append("</p>");
    out_.Append('"');
    if (record.category == MagicCategory::kMissileWeapon) {
      out_.Append(", \"missile\": true, \"melee\": false");
    }
    out_.Append("}}");
  }

 private:
  // Starts an item: its id.
  void Open() {
    // Pieces of a constant length, copied without a call.
    if (document_ > 1) out_.Append(',');
    out_.Append("\n    {\"_id\": \"");
    char* const id = out_.RoomFor(kIdLength + 1).begin;
    PutDocumentId(id, seed_, document_++);
    id[kIdLength] = '"';
    out_.Filled(id + kIdLength + 1);
  }

  BlockWriter& out_;
  std::uint64_t seed_;
  std::uint64_t document_;  // the next item's
};

void AppendItems(BlockWriter& out, const Press& press) {
  std::optional<PressRecords> read_back;
  const PressRecords& records = RecordsToWrite(press, read_back);
  std::uint64_t document = 1;
  for (std::size_t coin = 0; coin < kCoinKinds.size(); ++coin) {
    if (records.coins[coin] != 0)
      ItemWriter(out, press.seed, document++).Coins(coin, records.coins[coin]);
  }
  // The valuables are one item each, written in chunks (their ids draw no dice).
  const ResultFields& fields = press.state.results;
  const std::size_t valuables = ValuableCount(records);
  AppendItemsInChunks(
      out, valuables,
      [&](BlockWriter& to, WrittenLines& lines, std::size_t first, std::size_t end) {
        ItemWriter items(to, press.seed, document + first);
        ForEachItem(
            records, first, end,
            [&](const ValuableRecords& list, std::size_t at) {
              items.Valuable(fields, lines, list, at);
            },
            [](const ItemRecord& /*magic*/) {});
      });
  // Armour with a shield is two things to take: an item per line, each of the entry's count.
  ItemWriter items(out, press.seed, document + valuables);
  for (const ItemRecord& magic : records.magic_items) {
    const std::string_view text = NameOf(fields, magic);
    ForEachLine(text, [&](std::string_view line) {
      if (!line.empty()) items.Magic(line, magic, text);
    });
  }
}

}  // namespace

void WriteFoundryActor(const Press& press, std::ostream& out) {
  BlockWriter writer(out);
  writer.Append("{\n  \"_id\": ");
  AppendDocumentId(writer, press.seed, 0);
  writer.Append(",\n  \"name\": ");
  AppendJsonString(writer, DocumentName(press.state.title));
  writer.Append(",\n  \"type\": \"character\",\n  \"items\": [");
  AppendItems(writer, press);
  writer.Append(
      "\n  ],\n  \"flags\": {\n    \"item-piles\": {\n      \"data\": {\n        \"enabled\": "
      "true,\n        \"type\": \"pile\"\n      }\n    }\n  },\n  \"_stats\": ");
  writer.Append(kStats);
  writer.Append("\n}\n");
  writer.Flush();
}

}  // namespace hoard::output
