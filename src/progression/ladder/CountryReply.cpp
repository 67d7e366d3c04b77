/*
 * Turns the lookup service's reply into a checked two-letter country code.
 */
#include "progression/ladder/CountryReply.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

namespace ink {

std::string LowerCaseCode(std::string code) {
  // std::tolower is undefined for negative values other than EOF, which a plain char can hold.
  for (char& letter : code) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return code;
}

std::optional<std::string> ReadCountryReply(std::string_view body) {
  constexpr size_t kCodeLength = 2;
  // With exceptions off, malformed text gives a discarded value, in which find reaches end() just
  // as for a missing key.
  const auto reply = nlohmann::json::parse(body, nullptr, false);
  const auto country = reply.find("country");
  if (country == reply.end() || !country->is_string()) return std::nullopt;
  const std::string code = LowerCaseCode(country->get<std::string>());
  const bool isLetters =
      std::ranges::all_of(code, [](char letter) { return letter >= 'a' && letter <= 'z'; });
  if (code.size() != kCodeLength || !isLetters) return std::nullopt;
  return code;
}

}  // namespace ink
