#ifndef HOARD_GUI_PRESS_COMMAND_H_
#define HOARD_GUI_PRESS_COMMAND_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "core/press_state.h"

namespace hoard::gui {

// The word as a POSIX shell reads it back unchanged: as it is when it holds only letters,
// digits and -_./=:,+@%, otherwise in single quotes, each quote inside written '\''.
std::string ShellQuoted(std::string_view word);

// The hoard-cli command line that rolls the same press as the window did with seed: the
// seed, the switches that are off, the name (when there is one) and every quantity above 0
// in letter order, each word shell-quoted, so that the command is safe to paste whatever the
// name holds.
std::string HoardCliCommand(const PressState& form, std::uint64_t seed);

}  // namespace hoard::gui

#endif  // HOARD_GUI_PRESS_COMMAND_H_
