/*
 * Names a household item from an item roll of 1 to 100: twelve rows hold one item each, and the
 * last row leads to a d6 of waxes.
 */
#include <array>
#include <string_view>

#include "dice/range_table.h"
#include "items/marvelous/subtable_rows.h"
#include "items/marvelous/subtables.h"

namespace hoard::marvelous {
namespace {

constexpr std::array<Face, 6> kWaxes{{
    {.name = "Ceiling Wax"},
    {.name = "Floor Wax of Slipping"},
    {.name = "Wax of Molding"},
    {.name = "Wax of Sealing"},
    {.name = "Wax of Shaping"},
    {.name = "Wax of Warding"},
}};

// The waxes take 68 to 100, a third of all rolls, so a single wax (33 in 600) is about as likely
// as a row five or six wide. The spinning wheel, on 63 to 67, draws a d20 for its curse.
constexpr std::array<Row, 13> kRows{{
    {5, {.name = "Broom of Animated Sweeping"}},
    {11, {.name = "Broom of Flying"}},
    {17, {.name = "Broom of Tripping"}},
    {23, {.name = "Key of Opening"}},
    {29, {.name = "Skeleton Key"}},
    {35, {.name = "Book Plate"}},
    {40, {.name = "Hot Plate"}},
    {46, {.name = "Plate of Plenty"}},
    {52, {.name = "Rope of Climbing"}},
    {57, {.name = "Soap of Cleansing"}},
    {62, {.name = "Slippery Soap"}},
    {67, {.name = "Spinning Wheel", .pieces = &kCurseOnOneInTwenty}},
    {100, kWaxes},
}};
static_assert(CoversDie(kRows, 100));

constexpr auto kNames = DistinctNames<18>(kRows);

}  // namespace

constinit const Subtable kHouseholdGoods{"household goods", kNames, &RollOnRows<kRows>};

}  // namespace hoard::marvelous
