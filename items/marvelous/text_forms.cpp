#include "items/marvelous/text_forms.h"

#include <cstddef>

#include "dice/number_forms.h"

namespace hoard::marvelous {

std::string Joined(std::initializer_list<std::string_view> pieces) {
  std::size_t length = 0;
  for (const std::string_view piece : pieces) length += piece.size();
  std::string text;
  text.reserve(length);
  for (const std::string_view piece : pieces) text.append(piece);
  return text;
}

std::string WithPiece(std::string_view name, std::string_view piece, Place place) {
  return place == Place::kFront ? Joined({piece, name}) : Joined({name, piece});
}

std::string CountWithUnit(std::string_view name, std::string_view joint, int count,
                          std::string_view unit) {
  return Joined({name, joint, SignedForm(count), unit});
}

std::string CountInFront(int count, std::string_view name) {
  const char digit[] = {static_cast<char>('0' + count), ' '};
  return Joined({std::string_view(digit, sizeof digit), name});
}

}  // namespace hoard::marvelous
