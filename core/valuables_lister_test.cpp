#include "core/valuables_lister.h"

#include <gtest/gtest.h>

#include <string>

#include "core/listing.h"

namespace hoard {
namespace {

// A part of a list of gems: count gems from first on, numbered by their values.
ValuableList Gems(int first, int count) {
  ValuableList part;
  for (int i = first; i < first + count; ++i) {
    part.names.push_back(i % 3 == 0 ? part.composed_names.Store({"Star ", "Opal"}) : "Agate");
    part.values.push_back(i);
  }
  return part;
}

std::string Whole(int count) {
  std::string text;
  AppendValueLines(text, Gems(0, count));
  return text;
}

TEST(AppendValueLines, PartByPartReadsAsTheWholeList) {
  std::string text;
  AppendValueLines(text, Gems(0, 2));
  AppendValueLines(text, Gems(2, 0));
  AppendValueLines(text, Gems(2, 1));
  EXPECT_EQ(text, "Star Opal = 0 gold pieces\r\nAgate = 1 gold pieces\r\nAgate = 2 gold pieces");
  EXPECT_EQ(text, Whole(3));
}

TEST(AppendSpecialLines, PartByPartReadsAsTheWholeList) {
  ValuableList first;
  first.names = {"Statuette"};
  first.values = {700};
  first.encumbrances = {35};
  ValuableList second;
  second.names = {" 4 sticks of rare incense"};
  second.values = {61};
  second.encumbrances = {4};
  std::string text;
  AppendSpecialLines(text, first);
  AppendSpecialLines(text, second);
  EXPECT_EQ(text,
            "Statuette = 700 gold pieces, encumbrance 35 cn\r\n"
            " 4 sticks of rare incense = 61 gold pieces, encumbrance 4 cn");
}

// Lists count gems in parts of part_size, each resized and overwritten in a spare part where
// there is one, as a press does.
std::string ListInParts(int count, int part_size) {
  ValuablesLister lister(ItemKind::kGem, static_cast<std::size_t>(count));
  for (int first = 0; first < count; first += part_size) {
    ValuableList part = lister.Spare();
    EXPECT_TRUE(part.composed_names.empty());
    EXPECT_EQ(part.names.size(), part.values.size());
    const ValuableList gems = Gems(first, std::min(part_size, count - first));
    part.names.resize(gems.names.size());
    part.values.resize(gems.names.size());
    for (std::size_t i = 0; i < gems.names.size(); ++i) {
      part.names[i] = part.composed_names.Store({gems.names[i]});
      part.values[i] = gems.values[i];
    }
    lister.Add(std::move(part));
  }
  return lister.Finish();
}

TEST(ValuablesLister, ListsThePartsInTheOrderTheyCame) {
  // No part, one part, parts of one gem each, and more parts than are kept spare, with the
  // first part shorter in its lines than the rest (the room it makes is then too small).
  EXPECT_EQ(ListInParts(0, 5), "");
  EXPECT_EQ(ListInParts(7, 10), Whole(7));
  EXPECT_EQ(ListInParts(9, 1), Whole(9));
  EXPECT_EQ(ListInParts(100000, 97), Whole(100000));
}

TEST(ValuablesLister, GivesBackAListedPartWithItsEntriesAndNoComposedNames) {
  // The first part is listed at once and kept spare, so the next one asked for is that part:
  // its entries stand, to be overwritten without being filled first.
  ValuablesLister lister(ItemKind::kGem, 6);
  lister.Add(Gems(0, 3));
  ValuableList part = lister.Spare();
  EXPECT_EQ(part.names.size(), 3U);
  EXPECT_EQ(part.values.size(), 3U);
  EXPECT_TRUE(part.composed_names.empty());
  part.values = {3, 4, 5};
  part.names = {"Agate", "Agate", "Agate"};
  lister.Add(std::move(part));
  EXPECT_EQ(lister.Finish(), Whole(3) +
                                 "\r\nAgate = 3 gold pieces\r\nAgate = 4 gold pieces\r\n"
                                 "Agate = 5 gold pieces");
}

TEST(ValuablesLister, GivesBackNoPartBeforeOneIsListed) {
  ValuablesLister lister(ItemKind::kGem, 1);
  const ValuableList spare = lister.Spare();
  EXPECT_TRUE(spare.names.empty());
  EXPECT_EQ(lister.Finish(), "");
}

}  // namespace
}  // namespace hoard
