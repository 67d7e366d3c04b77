/*
 * Recases text in one pass, one character to one character, while two flags carry the position
 * from each character to the next.
 */
#include "platform/text/Casing.h"

#include <stdexcept>

#include <utf8proc.h>

#include "platform/text/RichText.h"
#include "platform/text/Utf8.h"

namespace ink {
namespace {

bool ContinuesWord(utf8proc_int32_t character) {
  const utf8proc_category_t category = utf8proc_category(character);
  // The range relies on the order of utf8proc's categories: letters, then marks, then decimal
  // digits. The apostrophe keeps "don't" one word, so that `Title` gives "Don't" and not "Don'T".
  return character == '\'' || (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_ND);
}

utf8proc_int32_t Recase(utf8proc_int32_t character, Casing casing, bool isFirst, bool isInWord) {
  switch (casing) {
    case Casing::None: break;
    case Casing::Lower: return utf8proc_tolower(character);
    case Casing::Upper: return utf8proc_toupper(character);
    case Casing::First: return isFirst ? utf8proc_toupper(character) : character;
    case Casing::Title: return isInWord ? utf8proc_tolower(character) : utf8proc_totitle(character);
  }
  return character;
}

}  // namespace

std::string ApplyCasing(std::string_view text, Casing casing) {
  std::string result;
  bool isFirst = true;
  bool isInWord = false;
  while (!text.empty()) {
    // `PopTag` shortens `text`, and the difference in length is the tag to copy. The flags stay
    // untouched, so a tag in mid-word does not start a new word.
    if (const std::string_view before = text; PopTag(text)) {
      result += before.substr(0, before.size() - text.size());
      continue;
    }
    const auto character = static_cast<utf8proc_int32_t>(Utf8::Pop(text));
    Utf8::Append(result, static_cast<char32_t>(Recase(character, casing, isFirst, isInWord)));
    // Any character uses this up, even a blank: `First` leaves " abc" unchanged.
    isFirst = false;
    isInWord = ContinuesWord(character);
  }
  return result;
}

std::string FirstCharToUpper(std::string_view input) {
  if (input.empty()) throw std::invalid_argument("input cannot be empty");
  return ApplyCasing(input, Casing::First);
}

}  // namespace ink
