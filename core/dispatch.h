#ifndef HOARD_CORE_DISPATCH_H_
#define HOARD_CORE_DISPATCH_H_

#include <optional>
#include <string>

#include "core/listed_press.h"
#include "core/press_records.h"
#include "core/press_state.h"
#include "core/report.h"
#include "core/roll_treasure.h"
#include "dice/dice.h"

namespace hoard {

// Texts whose memory the lists of a press may be written into: the list fields of the press
// before, which would otherwise be given back and the same amount of fresh memory taken.
struct ListRooms {
  std::string specials;
  std::string gems;
  std::string jewelry;
};

// Entries per part of a list that a press rolls and lists in parts: small enough that a part
// stays in the caches between its rolling and its listing, large enough that handing it over
// costs nothing worth counting.
inline constexpr int kPartEntries = 1 << 14;

// Rolls the valuables and magic items the totals call for, each kind by its generator, and
// lists each kind of valuables part by part as it is rolled, in parts of part_entries
// entries. Rolling a list in parts draws exactly what rolling it at once does, so the size of
// the parts changes nothing in the press. Listing draws nothing, so it is done on worker
// threads where the platform has them, while this thread rolls on; every draw stays on the
// calling thread, in order. With records kept, each kind of valuables also gets the record of
// each of its lines; what is drawn and listed stays the same. The magic items come merged
// as they are rolled (ItemMerger): only the first of equal texts kept, the counts in
// magic_copies.
// The lists are written into the memory of rooms where it fits them (see ValuablesLister).
// Given list limits, a kind of valuables is listed only where the report under those print
// limits lists it (ListsOneByOne of its count as its field shows it); a longer list is rolled
// all the same, draw for draw, and its values count in its total value, but it is neither
// listed nor kept: its lines are empty, and so are its records.
ListedPress RollAndList(Dice& dice, const PressState& form, const RollTotals& totals,
                        int part_entries = kPartEntries, Records records = Records::kNone,
                        ListRooms rooms = {}, const std::optional<PrintLimits>& list_limits = {});
ListedPress RollAndList(RandomDice& dice, const PressState& form, const RollTotals& totals,
                        int part_entries = kPartEntries, Records records = Records::kNone,
                        ListRooms rooms = {}, const std::optional<PrintLimits>& list_limits = {});

}  // namespace hoard

#endif  // HOARD_CORE_DISPATCH_H_
