/*
 * Builds the shell command that rolls a press again. HoardCliCommand appends the options first and
 * the quantities last, and passes only the title through ShellQuoted, since its other words are
 * fixed text, digits and letters. SeedAndCommand puts the seed in front of that command.
 */
#include "output/press_command.h"

#include <algorithm>

namespace hoard::output {
namespace {

bool IsPlain(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("-_./=:,+@%").find(c) != std::string_view::npos;
}

}  // namespace

std::string ShellQuoted(std::string_view word) {
  // std::all_of is true for an empty range, so the empty word is tested apart: unquoted it would
  // vanish from the command.
  if (!word.empty() && std::all_of(word.begin(), word.end(), IsPlain)) return std::string(word);
  std::string quoted = "'";
  for (const char c : word) {
    if (c == '\'') {
      // Nothing can be escaped inside single quotes, so they close, an escaped quote follows and
      // they open again.
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  quoted += '\'';
  return quoted;
}

std::string HoardCliCommand(const PressState& form, std::uint64_t seed) {
  std::string command = "hoard-cli --seed " + std::to_string(seed);
  if (!form.expanded_spells) command += " --standard-spells";
  if (!form.marvelous_magic) command += " --standard-misc";
  // "--title=" keeps a name that begins with a dash from being read as an option.
  if (!form.title.empty()) command += ' ' + ShellQuoted("--title=" + form.title);
  const auto& quantities = form.quantities;
  if (std::all_of(quantities.begin(), quantities.end(), [](int n) { return n == 0; })) {
    return command + " A=0";
  }
  for (int type = 0; type < kTreasureTypeCount; ++type) {
    if (quantities[type] == 0) continue;
    command += ' ';
    command += static_cast<char>('A' + type);
    command += '=' + std::to_string(quantities[type]);
  }
  return command;
}

std::string SeedAndCommand(const Press& press) {
  return "Seed " + std::to_string(press.seed) + ": " + HoardCliCommand(press.state, press.seed);
}

}  // namespace hoard::output
