/*
 * Every call goes straight to the running engine's store, with nothing cached here, so a read sees
 * the latest write at once. The getters share one typed lookup, which turns a missing key and a
 * value of another kind alike into null, and null into the fallback.
 */
#include "platform/system/Prefs.h"

#include "platform/base/Log.h"
#include "platform/system/SettingsStore.h"
#include "platform/system/System.h"

namespace ink::Prefs {
namespace {

// Points into the store's own map and lasts only until the next change, so the getters return
// copies.
template <class T>
const T* Find(std::string_view key) {
  return std::get_if<T>(System::Settings().Find(key));
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

// Nothing is converted: after `SetInt(key, 3)` this answers the fallback, not 3.0.
float GetFloat(std::string_view key, float fallback) {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) { System::Settings().Set(key, value); }

void SetFloat(std::string_view key, float value) { System::Settings().Set(key, value); }

void SetString(std::string_view key, std::string_view value) {
  System::Settings().Set(key, std::string(value));
}

bool HasKey(std::string_view key) { return System::Settings().Find(key) != nullptr; }

void DeleteKey(std::string_view key) { System::Settings().Erase(key); }

void DeleteAll() { System::Settings().Clear(); }

void Save() { System::Settings().Flush(); }

void SetAsideDamaged(std::string_view key, std::string_view reason) {
  const std::string aside = std::string(key) + ".damaged";
  // `Set` takes its value by copy, so adding the new key cannot disturb the record being read.
  if (const SettingValue* value = System::Settings().Find(key)) System::Settings().Set(aside, *value);
  Log::Error("The stored record \"{}\" is damaged ({}); it is kept as \"{}\".", key, reason, aside);
}

}  // namespace ink::Prefs
