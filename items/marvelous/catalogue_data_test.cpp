#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dice/dice.h"
#include "items/marvelous/subtables.h"

namespace hoard::marvelous {
namespace {

// A category of the catalogue as its heading counts it.
struct Entry {
  const Subtable* subtable;
  std::size_t name_count;
  int item_die;
  friend void PrintTo(const Entry& entry, std::ostream* out) { *out << entry.subtable->title; }
};

const std::vector<Entry> kCatalogue{
    {&kGamesAndToys, 24, 100},
    {&kRidingGear, 15, 100},
    {&kNeckwearAndHeadgear, 22, 100},
    {&kFootwear, 20, 100},
    {&kArmwearAndHandwear, 13, 100},
    {&kBeltsCapesAndCloaks, 19, 100},
    {&kCanesFansAndHandkerchiefs, 12, 100},
    {&kClothAndThread, 26, 100},
    {&kContainers, 40, 100},
    {&kEggsAndFood, 6, 100},
    {&kFurniture, 56, 100},
    {&kKitchenUtensils, 20, 100},
    {&kLightsAndPipes, 20, 100},
    {&kHouseholdGoods, 18, 100},
    {&kJewelryAndCharms, 56, 100},
    {&kHorns, 9, 100},
    {&kPercussion, 23, 100},
    {&kStringedInstruments, 13, 100},
    {&kWindInstruments, 17, 100},
    {&kMiscellany, 59, 89},
    {&kBooksAndWriting, 21, 100},
    {&kTools, 36, 94},
    {&kLandTravel, 19, 100},
    {&kWaterTravel, 23, 100},
};

// What may stand in front of a name: nothing, a curse, a grade, "Floating ", a barding's
// material or a count of 2 to 5.
const std::set<std::string_view> kFrontPieces{
    "",        "Cursed ", "Lesser ", "Greater ", "Floating ", "Leather ", "Scale ", "Chain ",
    "Banded ", "Plate ",  "Field ",  "Joust ",   "2 ",        "3 ",       "4 ",     "5 "};

// What may stand behind a name: nothing, a count with its unit after the lead-in's comma or
// "with" (one blank before a count that is not negative), a detail or disguise or pair of
// properties in brackets, a banner's curse, or a crystal ball's power.
const std::regex kBehindPieces(
    R"((|(,| with)( [0-9]+|-[0-9]+) [a-z]+| \([^()]+\)|, Cursed| with [A-Z][A-Za-z]+| of Sending))");

// The name of the category that text is built around, or empty text when it is none of them.
std::string_view NameOf(std::string_view text, std::span<const std::string_view> names) {
  for (const std::string_view name : names) {
    for (std::size_t at = text.find(name); at != std::string_view::npos;
         at = text.find(name, at + 1)) {
      const std::string behind(text.substr(at + name.size()));
      if (kFrontPieces.contains(text.substr(0, at)) && std::regex_match(behind, kBehindPieces)) {
        return name;
      }
    }
  }
  return {};
}

class CatalogueTest : public ::testing::TestWithParam<Entry> {};

TEST_P(CatalogueTest, HoldsAsManyDistinctNamesAsItsHeadingCounts) {
  const Subtable& subtable = *GetParam().subtable;
  EXPECT_FALSE(subtable.title.empty());
  EXPECT_EQ(subtable.names.size(), GetParam().name_count);
  const std::set<std::string_view> distinct(subtable.names.begin(), subtable.names.end());
  EXPECT_EQ(distinct.size(), subtable.names.size());
  for (const std::string_view name : subtable.names) {
    EXPECT_FALSE(name.empty());
    EXPECT_NE(name.front(), ' ') << "\"" << name << "\" starts with a blank";
    EXPECT_NE(name.back(), ' ') << "\"" << name << "\" ends with a blank";
  }
}

// Every item roll lands on a row whose texts are names of the category with their
// variations, and every name of the category comes up.
TEST_P(CatalogueTest, EveryItemRollYieldsOneOfItsNames) {
  const Entry& entry = GetParam();
  RandomDice dice(20240611);
  std::set<std::string_view> seen;
  for (int item_roll = 1; item_roll <= entry.item_die; ++item_roll) {
    for (int repeat = 0; repeat < 200; ++repeat) {
      const std::string text = entry.subtable->roll(dice, item_roll);
      const std::string_view name = NameOf(text, entry.subtable->names);
      ASSERT_FALSE(name.empty()) << "item roll " << item_roll << " gave \"" << text << "\"";
      seen.insert(name);
    }
  }
  for (const std::string_view name : entry.subtable->names) {
    EXPECT_TRUE(seen.contains(name)) << "\"" << name << "\" never comes up";
  }
}

INSTANTIATE_TEST_SUITE_P(Categories, CatalogueTest, ::testing::ValuesIn(kCatalogue),
                         [](const ::testing::TestParamInfo<Entry>& entry) {
                           std::string name;
                           for (const char c : entry.param.subtable->title) {
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           }
                           return name;
                         });

TEST(Catalogue, NoNameBelongsToTwoCategories) {
  std::map<std::string_view, std::string_view> category_of;
  for (const Entry& entry : kCatalogue) {
    for (const std::string_view name : entry.subtable->names) {
      const auto [it, fresh] = category_of.emplace(name, entry.subtable->title);
      EXPECT_TRUE(fresh) << "\"" << name << "\" is in " << it->second << " and "
                         << entry.subtable->title;
    }
  }
}

}  // namespace
}  // namespace hoard::marvelous
