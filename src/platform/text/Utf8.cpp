/*
 * Converts between UTF-8 bytes and single characters through utf8proc, one character per call.
 */
#include "platform/text/Utf8.h"

#include <utf8proc.h>

namespace ink {

char32_t Utf8::Pop(std::string_view& text) {
  utf8proc_int32_t character = 0;
  const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                       static_cast<utf8proc_ssize_t>(text.size()), &character);
  // Bytes that form no valid character give a negative length; dropping one byte then lets a loop
  // over the text still end.
  text.remove_prefix(length > 0 ? static_cast<size_t>(length) : 1);
  return length > 0 ? static_cast<char32_t>(character) : kUnknown;
}

void Utf8::Append(std::string& text, char32_t character) {
  utf8proc_uint8_t bytes[4];
  const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes);
  text.append(bytes, bytes + length);
}

}  // namespace ink
