#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/Event.h"
#include "platform/text/Casing.h"
#include "platform/text/TextFormat.h"

/// The player-facing texts in every language, from the rows of assets/text/*.json.
namespace ink::Localization {

struct Language {
  /// What `SetLanguage` takes.
  std::string_view name;
  /// The member of a row that holds this language's text.
  std::string_view column;
};

/// The first is the language at start-up.
inline constexpr std::array<Language, 5> kLanguages{
    {{"English", "en"}, {"VietNam", "vi"}, {"Japan", "ja"}, {"BDN", "pt"}, {"TBN", "es"}}};

std::string_view CurrentLanguage();
/// Raises `Changed` if the language is another than before. An unknown name logs an error.
void SetLanguage(std::string_view name);
Event<>& Changed();

bool HasKey(std::string_view key);
/// An unknown key logs an error and answers with the key.
std::string Lookup(std::string_view key, std::span<const TextArgument> arguments = {});

/// Throws `ContentError` for a repeated key, or a translation that is missing, has other placeholders than
/// the English or cannot be drawn.
void CheckTable();

}  // namespace ink::Localization

namespace ink {

/// The text of `key` in the current language with its placeholders filled: `Localize("Other.Chapter", 3)`.
/// Line breaks in the table are real ones.
template <typename... Arguments>
std::string Localize(std::string_view key, const Arguments&... arguments) {
  return Localization::Lookup(key, std::array<TextArgument, sizeof...(Arguments)>{arguments...});
}

}  // namespace ink
