#pragma once

#include <string>
#include <string_view>

namespace ink::Url {

/// Percent-encodes all but letters, digits and "-._~", so that `text` stays one component of an address.
std::string Escape(std::string_view text);

/// Whether the text starts with a scheme ("https:") and holds no blank or control character.
bool IsWellFormed(std::string_view url);

}  // namespace ink::Url
