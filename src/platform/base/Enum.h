#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose members can be named in content and in the log:
///
///     INK_ENUM(Side, LEFT = -1, RIGHT = 1);
///
/// Values are decimal literals. Inside a class, write INK_MEMBER_ENUM.
#define INK_ENUM(Name, ...)                                                             \
  enum class Name { __VA_ARGS__ };                                                      \
  [[maybe_unused]] constexpr const char* EnumDeclaration(Name) { return #__VA_ARGS__; } \
  static_assert(true)

#define INK_MEMBER_ENUM(Name, ...)                                            \
  enum class Name { __VA_ARGS__ };                                            \
  friend constexpr const char* EnumDeclaration(Name) { return #__VA_ARGS__; } \
  static_assert(true)

namespace ink {

template <class E>
concept NamedEnum = requires(E value) { EnumDeclaration(value); };

struct EnumMember {
  std::string_view name;
  int value = 0;
};

std::vector<EnumMember> ParseEnumDeclaration(std::string_view declaration);

/// The members of `E` in the order of their declaration.
template <NamedEnum E>
std::span<const EnumMember> EnumMembers() {
  static const std::vector<EnumMember> members = ParseEnumDeclaration(EnumDeclaration(E{}));
  return members;
}

/// The member's name; empty for a value that is no member.
template <NamedEnum E>
std::string_view ToString(E value) {
  for (const EnumMember& member : EnumMembers<E>()) {
    if (member.value == static_cast<int>(value)) return member.name;
  }
  return {};
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  for (const EnumMember& member : EnumMembers<E>()) {
    if (member.name == name) return static_cast<E>(member.value);
  }
  return std::nullopt;
}

}  // namespace ink
