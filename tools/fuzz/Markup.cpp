// Marked-up text: every tag that is taken must be well formed, and what is left must be the text that shows.
#include <cstdint>
#include <stdexcept>

#include "platform/text/Casing.h"
#include "platform/text/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string_view rest = text;
  while (!rest.empty()) {
    const size_t before = rest.size();
    if (const auto tag = ink::PopTag(rest)) {
      if (tag->kind == ink::RichTag::Kind::Size && !tag->closes && !(tag->size > 0))
        throw std::logic_error("size");
    } else {
      rest.remove_prefix(1);
    }
    if (rest.size() >= before) throw std::logic_error("no progress");
  }
  const std::string plain = ink::StripTags(text);
  if (plain.size() > text.size()) throw std::logic_error("stripping grew the text");
  for (const ink::Casing casing :
       {ink::Casing::Lower, ink::Casing::Upper, ink::Casing::First, ink::Casing::Title}) {
    ink::ApplyCasing(text, casing);
  }
  if (!text.empty()) ink::FirstCharToUpper(text);
  return 0;
}
