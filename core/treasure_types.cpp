#include "core/treasure_types.h"

namespace hoard {
namespace {

// The table is checked once here rather than in every file that includes it.
constexpr bool LettersRunFromAToV() {
  for (int i = 0; i < kTreasureTypeCount; ++i) {
    if (kTreasureTypeTable[i].letter != 'A' + i) return false;
  }
  return true;
}
static_assert(LettersRunFromAToV());

// A unit amount of at most 100,000 keeps single-precision sums of one unit exact.
constexpr bool AmountsAreSane() {
  for (const TreasureTypeRow& row : kTreasureTypeTable) {
    for (const TreasureEntry& entry : row.entries) {
      if (!entry.present) continue;
      if (entry.chance < 0 || entry.chance > 100 || entry.lowest < 1 ||
          entry.highest < entry.lowest || entry.highest * entry.factor > 100000) {
        return false;
      }
    }
  }
  return true;
}
static_assert(AmountsAreSane());

}  // namespace
}  // namespace hoard
