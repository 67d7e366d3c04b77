#pragma once

#include <string>
#include <string_view>

namespace ink::Utf8 {

/// Stands for bytes that are no character, and for characters that the font lacks.
inline constexpr char32_t kUnknown = U'?';

/// Takes the first character off `text`, which must not be empty.
char32_t Pop(std::string_view& text);
void Append(std::string& text, char32_t character);

}  // namespace ink::Utf8
