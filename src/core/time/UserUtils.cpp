/*
 * Stores the player's profile as text next to a checksum of that text, and reads it back if the
 * two still agree. Writing and reading both go through CheckSum, so a change to its arithmetic
 * turns existing profiles into fresh ones.
 */
#include "core/time/UserUtils.h"

#include <stdexcept>

#include "core/time/CurrentUser.h"
#include "platform/system/Prefs.h"

namespace ink::UserUtils {
namespace {

// Changing any of these makes every stored profile unreadable.
constexpr uint32_t kPreviousAddend = 17;
constexpr uint32_t kPositionAddend = 101;
constexpr uint32_t kUnitAddend = 43;

}  // namespace

std::string CheckSum(std::string_view text) {
  int64_t sum = 0;
  uint32_t previous = 0;
  // A profile is ASCII, so its bytes are its code units.
  for (uint32_t position = 0; position < text.size(); ++position) {
    const uint32_t unit = static_cast<unsigned char>(text[position]);
    // The product wraps at 32 bits and is then read as signed, so a term can be negative. The text
    // "A" gives 17 * 101 * 108 = 185436.
    sum += static_cast<int32_t>((previous + kPreviousAddend) * (position + kPositionAddend) *
                                (unit + kUnitAddend));
    previous = unit;
  }
  return std::to_string(sum);
}

void WriteProfileOnDevice(const CurrentUser& user) {
  const std::string text = user.Serialize();
  Prefs::SetString(userSaveKey, text);
  Prefs::SetString(userCheckSumKey, CheckSum(text));
  Prefs::Save();
}

std::unique_ptr<CurrentUser> ReadProfileFromDevice() {
  const std::string text = Prefs::GetString(userSaveKey);
  // The check comes before parsing, so edited text never reaches Deserialize.
  if (Prefs::GetString(userCheckSumKey) != CheckSum(text)) return std::make_unique<CurrentUser>();
  try {
    return CurrentUser::Deserialize(text);
  } catch (const std::invalid_argument&) {
    return std::make_unique<CurrentUser>();
  }
}

void RemoveProfileFromDevice() {
  Prefs::DeleteKey(userSaveKey);
  Prefs::DeleteKey(userCheckSumKey);
}

}  // namespace ink::UserUtils
