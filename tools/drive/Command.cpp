/*
 * Cuts a command's text into words and finds commands by name in one table.
 */
#include "drive/Command.h"

#include <map>

namespace ink {
namespace {

constexpr std::string_view kBlanks = " \t\r";

// Filled before main() and constant afterwards.
std::map<std::string_view, Command>& Commands() {
  // Built on first use, because other source files register during static initialisation in no
  // fixed order.
  static std::map<std::string_view, Command> commands;
  return commands;
}

}  // namespace

std::string_view Args::NextWord() {
  const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
  rest_.remove_prefix(word.size());
  SkipBlanks();
  return word;
}

void Args::SkipBlanks() {
  // With only blanks left, both searches give npos: the clamp keeps the cut in range, and npos + 1
  // wraps to 0.
  rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
  rest_ = rest_.substr(0, rest_.find_last_not_of(kBlanks) + 1);
}

bool RegisterCommand(std::string_view name, Command command) {
  return Commands().emplace(name, command).second;
}

Command FindCommand(std::string_view name) {
  const auto found = Commands().find(name);
  return found == Commands().end() ? nullptr : found->second;
}

}  // namespace ink
