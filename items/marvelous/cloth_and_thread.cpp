#include <array>
#include <cstddef>

#include "items/marvelous/subtable_rows.h"
#include "items/marvelous/subtables.h"

namespace hoard::marvelous {
namespace {

constexpr std::string_view kInsults = "Banner of Insults";

std::string DisguisedBanner(Dice& dice, std::string_view disguise);
std::string CursedBanner(Dice& dice, std::string_view);

// Face 5 disguises a banner as the banner of insults and face 7 curses it; either way the d8
// is rolled once more to name the banner itself.
constexpr std::array<Face, 8> kBanners{{
    {"Banner of Bravery"},
    {"Banner of Bravery"},
    {"Banner of Privacy"},
    {"Banner of Rallying"},
    {.name = kInsults, .vary = DisguisedBanner},
    {"Banner of Warding"},
    {.name = "", .vary = CursedBanner},
    {"Flying Banner"},
}};

// The second d8 names the banner by the same faces and is never followed by a third. A marking
// face names it the banner of insults: behind a disguise that is the name the first roll gave,
// and a cursed banner whose second roll curses it again is one that insults its bearers.
std::string_view SecondBannerName(Dice& dice) {
  const int side = dice.Uniform(static_cast<int>(kBanners.size()), 1);
  const Face& face = kBanners[static_cast<std::size_t>(side - 1)];
  return face.vary == nullptr ? face.name : kInsults;
}

std::string DisguisedBanner(Dice& dice, std::string_view disguise) {
  const std::string_view name = SecondBannerName(dice);
  return Joined({name, " (", disguise, ")"});
}

std::string CursedBanner(Dice& dice, std::string_view) {
  const std::string_view name = SecondBannerName(dice);
  return Joined({name, kCursedBannerBehind});
}

constexpr CountForm kPearls{.lowest = 5, .highest = 30, .joint = " with", .unit = " pearls"};
constexpr CountForm kInches{.lowest = 1, .highest = 100, .factor = 10, .unit = " inches"};

constexpr std::array<Face, 6> kStrings{{
    {"String of Binding"},
    {"String of Measuring"},
    {.name = "String of Pearls", .count = &kPearls},
    {"String of Remembrance"},
    {"String of Puppetry"},
    {"Tangle of String"},
}};

constexpr std::array<Row, 16> kRows{{
    {25, kBanners},
    {28, {"Blanket of Warmth"}},
    {32, {"Blanket of Smothering"}},
    {36, {"Blanket of Rest"}},
    {40, {"Button of Bursting"}},
    {44, {"Button of Invisibility"}},
    {48, {"Button of Shrinking"}},
    {51, {"Curtain of Silence"}},
    {55, {"Curtain of Darkness"}},
    {59, {"Curtain of Illusion"}},
    {63, {"Needle of Mending"}},
    {67, {"Needle of Pricking"}},
    {89, kStrings},
    {92, {"Thread of Guidance"}},
    {96, {"Thread of Unraveling"}},
    {100, Face{.name = "Thread of Embroidery", .count = &kInches}},
}};
static_assert(CoversDie(kRows, 100));

constexpr auto kNames = DistinctNames<26>(kRows);

}  // namespace

constinit const Subtable kClothAndThread{"cloth and thread", kNames, &RollOnRows<kRows>};

}  // namespace hoard::marvelous
