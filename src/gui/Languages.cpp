/*
 * Keeps the language as a SystemLanguage number in Prefs and converts it to a picker row by its
 * place in kRows. Speaking goes through StoredRow, so a number without a row comes out as English.
 */
#include "gui/Languages.h"

#include <algorithm>
#include <array>

#include "platform/system/Device.h"
#include "platform/system/Prefs.h"
#include "platform/text/Localization.h"

namespace ink::Languages {
namespace {

constexpr std::string_view kKey = "language";

// In the order of `Localization::kLanguages`.
constexpr std::array kRows{SystemLanguage::English, SystemLanguage::Vietnamese, SystemLanguage::Japanese,
                           SystemLanguage::Portuguese, SystemLanguage::Spanish};

void SpeakStored() { Localization::SetLanguage(Localization::kLanguages[StoredRow()].name); }

}  // namespace

void ApplyStored() {
  if (!Prefs::HasKey(kKey)) {
    const SystemLanguage device = Device::Language();
    // A Vietnamese device starts in English. A language outside the five is stored as it is, and
    // StoredRow turns it into row 0.
    Prefs::SetInt(kKey,
                  static_cast<int>(device == SystemLanguage::Vietnamese ? SystemLanguage::English : device));
    Prefs::Save();
  }
  SpeakStored();
}

size_t StoredRow() {
  // The number of Japanese, for example, is found at row 2.
  const auto found = std::ranges::find(kRows, SystemLanguage{Prefs::GetInt(kKey)});
  return found == kRows.end() ? 0 : static_cast<size_t>(found - kRows.begin());
}

void Choose(size_t row) {
  // Row 7 falls back to row 0, which stores English.
  Prefs::SetInt(kKey, static_cast<int>(kRows[row < kRows.size() ? row : 0]));
  SpeakStored();
}

}  // namespace ink::Languages
