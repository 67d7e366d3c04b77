#pragma once

#include <functional>
#include <string>
#include <vector>

/// Adds a step to the content check. The body loads content through the game's own loaders, inside a
/// running engine, and throws `ContentError` on what is wrong:
///
///     INK_CONTENT_CHECK(Sheets) {
///       for (const auto& path : Assets::List("sheets", ".json")) check.Try([&] { LoadSheet(path); });
///     }
#define INK_CONTENT_CHECK(Name)                                                             \
  static void Check##Name(::ink::ContentCheck& check);                                      \
  static const bool kCheck##Name##Registered = ::ink::ContentCheck::Register(&Check##Name); \
  static void Check##Name([[maybe_unused]] ::ink::ContentCheck& check)

namespace ink {

/// Collects the faults of all content, so that one run reports them all.
class ContentCheck {
 public:
  using Step = void (*)(ContentCheck&);

  static bool Register(Step step);

  /// Runs every step, and returns the faults found, each once.
  static std::vector<std::string> RunAll();

  /// Runs one independent piece of a step; a fault in it does not end the step.
  void Try(const std::function<void()>& piece);

 private:
  std::vector<std::string> faults_;
};

}  // namespace ink
