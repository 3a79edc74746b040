/*
 * Builds item texts by joining a name with a piece or a count, in the order each form fixes.
 */
#include "items/marvelous/text_forms.h"

#include "dice/number_forms.h"

namespace hoard::marvelous {

std::string WithPiece(std::string_view name, std::string_view piece, Place place) {
  return place == Place::kFront ? Joined({piece, name}) : Joined({name, piece});
}

std::string CountWithUnit(std::string_view name, std::string_view joint, int count,
                          std::string_view unit) {
  return Joined({name, joint, SignedForm(count), unit});
}

std::string CountInFront(int count, std::string_view name) {
  // The array has no terminating null, so the view is given its length of 2 explicitly.
  const char digit[] = {static_cast<char>('0' + count), ' '};
  return Joined({std::string_view(digit, sizeof digit), name});
}

}  // namespace hoard::marvelous
