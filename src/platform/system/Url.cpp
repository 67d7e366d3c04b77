/*
 * Escapes text for use in an address and checks the outer form of one, byte by byte and
 * independent of the locale.
 */
#include "platform/system/Url.h"

#include <fmt/format.h>

#include <algorithm>

namespace ink::Url {
namespace {

bool IsLetter(char letter) { return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z'); }

bool IsAlphanumericOr(char letter, std::string_view others) {
  return IsLetter(letter) || (letter >= '0' && letter <= '9') ||
         others.find(letter) != std::string_view::npos;
}

}  // namespace

std::string Escape(std::string_view text) {
  std::string escaped;
  for (const char letter : text) {
    if (IsAlphanumericOr(letter, "-._~")) {
      escaped += letter;
    } else {
      // Without the cast, bytes above 0x7F could be formatted as negative numbers. An "é" in UTF-8
      // is C3 A9 and becomes "%C3%A9".
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
  }
  return escaped;
}

bool IsWellFormed(std::string_view url) {
  const size_t colon = url.find(':');
  // The colon test comes first because `front` must not be called on an empty text.
  if (colon == std::string_view::npos || !IsLetter(url.front())) return false;
  return std::ranges::all_of(url.substr(0, colon),
                             [](char letter) { return IsAlphanumericOr(letter, "+-."); }) &&
         std::ranges::all_of(url, [](char letter) { return static_cast<unsigned char>(letter) > ' '; });
}

}  // namespace ink::Url
