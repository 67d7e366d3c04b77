/*
 * Reads integers straight from the settings store and clamps them only when writing, saving at
 * once if asked.
 */
#include "core/save/StoredValue.h"

#include "platform/system/Prefs.h"

namespace ink {

int StoredInt::Get() const { return Prefs::GetInt(key_, fallback_); }

StoredInt& StoredInt::operator=(int value) {
  Prefs::SetInt(key_, std::clamp(value, low_, high_));
  if (flush_ == Flush::Now) Prefs::Save();
  return *this;
}

}  // namespace ink
