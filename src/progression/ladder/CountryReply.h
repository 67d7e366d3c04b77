#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ink {

/// The country that the lookup service names in its reply, {"country": "VN"}, as two lower-case letters.
/// Empty for anything else.
std::optional<std::string> ReadCountryReply(std::string_view body);

/// A country code as the flags are named: in ASCII lower case.
std::string LowerCaseCode(std::string code);

}  // namespace ink
