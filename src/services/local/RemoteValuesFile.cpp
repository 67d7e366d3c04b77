/*
 * Turns JSON text into settings held as text.
 */
#include "services/local/RemoteValuesFile.h"

#include <nlohmann/json.hpp>

namespace ink {

std::optional<RemoteValues> ReadRemoteValues(std::string_view text) {
  // With exceptions off, malformed text gives a discarded value, which is no object and so ends in
  // nullopt below.
  const auto document = nlohmann::json::parse(text, nullptr, false);
  if (!document.is_object()) return std::nullopt;
  RemoteValues values;
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) values[key] = value.get<std::string>();
    if (value.is_number()) values[key] = value.dump();
    if (value.is_boolean()) values[key] = value.get<bool>() ? "1" : "0";
  }
  return values;
}

}  // namespace ink
