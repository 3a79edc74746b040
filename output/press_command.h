#ifndef HOARD_OUTPUT_PRESS_COMMAND_H_
#define HOARD_OUTPUT_PRESS_COMMAND_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "core/press.h"
#include "core/press_state.h"

namespace hoard::output {

// The word as a POSIX shell reads it back unchanged: as it is when it holds only letters,
// digits and -_./=:,+@%, otherwise in single quotes, each quote inside written '\''.
std::string ShellQuoted(std::string_view word);

// The hoard-cli command line that rolls the same press again from seed: the seed, the
// switches that are off, the name (when there is one) and every quantity above 0 in letter
// order, or A=0 for a press of none (hoard-cli needs one TYPE=COUNT); each word shell-quoted,
// so that the command is safe to paste whatever the name holds.
std::string HoardCliCommand(const PressState& form, std::uint64_t seed);

// "Seed 7: hoard-cli --seed 7 H=2": the seed of the press and the command that rolls it again,
// as the window's status bar shows them.
std::string SeedAndCommand(const Press& press);

}  // namespace hoard::output

#endif  // HOARD_OUTPUT_PRESS_COMMAND_H_
