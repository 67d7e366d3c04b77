#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "drive/Driver.h"
#include "platform/base/FromText.h"

/// Defines a command. The body has `driver`, `args` and `reply`, and fails by throwing:
///
///     INK_DRIVE_COMMAND(wait) { driver.Wait(args.Next<float>("SECONDS")); }
#define INK_DRIVE_COMMAND(name)                                                                          \
  static void Command_##name(::ink::Driver&, ::ink::Args&, ::ink::Reply&);                               \
  static const bool kCommand_##name = ::ink::RegisterCommand(#name, &Command_##name);                    \
  static void Command_##name([[maybe_unused]] ::ink::Driver& driver, [[maybe_unused]] ::ink::Args& args, \
                             [[maybe_unused]] ::ink::Reply& reply)

namespace ink {

/// The words of a command after its name.
class Args {
 public:
  explicit Args(std::string_view text) : rest_(text) { SkipBlanks(); }

  bool Empty() const { return rest_.empty(); }

  /// The next word, as anything with a `FromText`. `what` names it in the complaint.
  template <class T = std::string>
  T Next(std::string_view what) {
    const std::string_view word = NextWord();
    T value{};
    if (word.empty() || !FromText(word, value)) {
      throw std::invalid_argument("expected " + std::string(what) + ", not \"" + std::string(word) + '"');
    }
    return value;
  }

  /// All that is left, inner blanks included.
  std::string Rest() { return std::string(std::exchange(rest_, {})); }

 private:
  std::string_view NextWord();
  void SkipBlanks();

  std::string_view rest_;
};

using Command = void (*)(Driver&, Args&, Reply&);

bool RegisterCommand(std::string_view name, Command command);

/// Null when there is none of that name.
Command FindCommand(std::string_view name);

}  // namespace ink
