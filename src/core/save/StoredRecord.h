#pragma once

#include <optional>
#include <stdexcept>

#include "core/save/RecordJson.h"
#include "core/save/StoredValue.h"
#include "platform/system/Prefs.h"

namespace ink {

template <class Record>
void StoreRecord(std::string_view key, const Record& record, Flush flush) {
  Prefs::SetString(key, RecordJson::Write(record));
  if (flush == Flush::Now) Prefs::Save();
}

/// The record under `key`; empty when there is none. One that cannot be read, or that its own `Repair`
/// turns down, is set aside and counts as none.
template <class Record>
std::optional<Record> LoadRecord(std::string_view key) {
  const std::string text = Prefs::GetString(key);
  if (text.empty()) return std::nullopt;
  try {
    Record record = RecordJson::Read<Record>(text);
    if constexpr (requires { record.Repair(); }) {
      if (!record.Repair()) throw std::invalid_argument("its values are out of range");
    }
    return record;
  } catch (const std::invalid_argument& error) {
    Prefs::SetAsideDamaged(key, error.what());
    Prefs::DeleteKey(key);
    return std::nullopt;
  }
}

}  // namespace ink
