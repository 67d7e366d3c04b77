#pragma once

#include <string>
#include <string_view>

#include "platform/base/Enum.h"

namespace ink {

/// `First` raises the first letter and leaves the rest; `Title` lowers all but each word's first letter.
INK_ENUM(Casing, None, Lower, Upper, First, Title);

/// Changes the case of UTF-8 text, accented letters included. Rich-text tags are left as they are.
std::string ApplyCasing(std::string_view text, Casing casing);

inline std::string ToUpper(std::string_view text) { return ApplyCasing(text, Casing::Upper); }
inline std::string ToLower(std::string_view text) { return ApplyCasing(text, Casing::Lower); }
inline std::string ToTitleCase(std::string_view text) { return ApplyCasing(text, Casing::Title); }
/// Throws `std::invalid_argument` for an empty text.
std::string FirstCharToUpper(std::string_view input);

}  // namespace ink
