#ifndef HOARD_ITEMS_MARVELOUS_TEXT_FORMS_H_
#define HOARD_ITEMS_MARVELOUS_TEXT_FORMS_H_

#include <string>
#include <string_view>

#include "dice/number_forms.h"

namespace hoard::marvelous {

// The text forms that the catalogue's names take. Every piece carries its own blanks and
// punctuation, so the forms only join pieces and never insert a separator.

// Where a piece goes: in front of the name ("Cursed ", "Chain ") or behind it (" (wolf)").
enum class Place { kFront, kBehind };

// The piece on its side of the name: "Chain " + "Barding of Easy Travel", or
// "Egg of Wonder" + " (wolf)".
std::string WithPiece(std::string_view name, std::string_view piece, Place place);

// A count with its unit behind the name: the name and its joint make the lead-in
// ("Cube of Sweetness" + "," or "String of Pearls" + " with"), then the count in the signed
// form, then the unit, which begins with a blank: "Cube of Sweetness, 7 charges". A count that
// is not negative gets exactly one blank after the lead-in; a negative one follows it directly.
std::string CountWithUnit(std::string_view name, std::string_view joint, int count,
                          std::string_view unit);

// A count in front: its digit, one blank, the name ("3 Glass Beads").
// REQUIRES: 0 <= count <= 9
std::string CountInFront(int count, std::string_view name);

// The marks of a cursed item: in front of the name, behind it, and behind a banner's name.
inline constexpr std::string_view kCursedInFront = "Cursed ";
inline constexpr std::string_view kCursedBehind = " (Cursed)";
inline constexpr std::string_view kCursedBannerBehind = ", Cursed";

}  // namespace hoard::marvelous

#endif  // HOARD_ITEMS_MARVELOUS_TEXT_FORMS_H_
