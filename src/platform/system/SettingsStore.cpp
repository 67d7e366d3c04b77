#include "platform/system/SettingsStore.h"

#include <fmt/format.h>

#include "platform/base/Log.h"

namespace ink {
namespace {

namespace fs = std::filesystem;

bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

/// Moves a damaged file and its log to the first free name, and answers that name.
fs::path SetAside(const fs::path& path) {
  fs::path aside;
  for (int number = 1; aside.empty() || Exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", path.string(), number);
  }
  // The log goes first: left behind, it would be replayed into the file that takes this one's place.
  if (Exists(SettingsFile::LogOf(path))) fs::rename(SettingsFile::LogOf(path), SettingsFile::LogOf(aside));
  if (Exists(path)) fs::rename(path, aside);
  return aside;
}

/// Copies under a passing name and renames, so that `to` is always either the old file or the new one.
void Publish(SettingsFile& from, const fs::path& to) {
  const fs::path unfinished = to.string() + ".new";
  fs::remove(unfinished);
  try {
    from.CopyTo(unfinished);
    fs::rename(unfinished, to);
  } catch (const std::runtime_error&) {
    // On a full disk the half-made copy would take the room that the settings themselves need.
    std::error_code ignored;
    fs::remove(unfinished, ignored);
    throw;
  }
}

}  // namespace

SettingsStore::SettingsStore(const fs::path& folder)
    : lock_(folder), path_(folder / kFileName), copyPath_(folder / kCopyName), inMemory_(folder.empty()) {
  if (!inMemory_) Load();
}

SettingsStore::~SettingsStore() { Flush(); }

void SettingsStore::Load() {
  try {
    // SQLite would take a lost file for a new game, and the copy would then be overwritten with nothing.
    std::error_code ignored;
    if (Exists(copyPath_) && (!Exists(path_) || fs::is_empty(path_, ignored))) {
      throw StoreDamagedError("the file is missing or empty");
    }
    LoadFile();
  } catch (const StoreDamagedError& damage) {
    RecoverFromDamage(damage.what());
    return;
  }
  if (file_) KeepCopy();
}

void SettingsStore::LoadFile() {
  try {
    SettingsFile file(path_, SettingsFile::Access::ReadWrite);
    values_ = file.ReadAll();
    file_ = std::move(file);
  } catch (const StoreDamagedError&) {
    throw;
  } catch (const StoreError& error) {
    ReportUnwritable(error);
    if (Exists(path_)) values_ = SettingsFile(path_, SettingsFile::Access::ReadOnly).ReadAll();
  }
}

void SettingsStore::RecoverFromDamage(std::string_view reason) {
  Log::Error("[SettingsStore] {} is damaged: {}", path_.string(), reason);
  std::optional<SettingsFile> copy;
  try {
    copy.emplace(copyPath_, SettingsFile::Access::ReadOnly);
    values_ = copy->ReadAll();
    Log::Warning("[SettingsStore] Going on from the copy of the last good start.");
  } catch (const StoreError& error) {
    copy.reset();
    Log::Warning("[SettingsStore] No usable copy ({}); starting afresh.", error.what());
  }
  try {
    Log::Warning("[SettingsStore] Anything left of it is kept as {}", SetAside(path_).string());
    if (copy) {
      Publish(*copy, path_);
    } else {
      SetAside(copyPath_);
    }
    LoadFile();
  } catch (const std::runtime_error& error) {
    ReportUnwritable(StoreError(error.what()));
    // Should the disk recover, the new file must receive everything, not only this run's changes.
    for (const auto& [key, value] : values_) MarkChanged(key);
  }
}

void SettingsStore::KeepCopy() {
  try {
    Publish(*file_, copyPath_);
  } catch (const std::runtime_error& error) {
    Log::Error("[SettingsStore] Cannot refresh {}: {}", copyPath_.string(), error.what());
  }
}

const SettingValue* SettingsStore::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

void SettingsStore::Set(std::string_view key, SettingValue value) {
  if (const SettingValue* stored = Find(key); stored && *stored == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  MarkChanged(key);
}

void SettingsStore::Erase(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  MarkChanged(key);
  values_.erase(found);
}

void SettingsStore::Clear() {
  for (const auto& [key, value] : values_) MarkChanged(key);
  values_.clear();
}

bool SettingsStore::Flush() {
  changedSinceAttempt_ = false;
  if (unsavedKeys_.empty()) return true;
  try {
    if (!file_) file_.emplace(path_, SettingsFile::Access::ReadWrite);
    if (onWrite) onWrite(values_, false);
    file_->Write(unsavedKeys_, values_);
  } catch (const StoreError& error) {
    ReportUnwritable(error);
    return false;
  }
  unsavedKeys_.clear();
  failing_ = false;
  if (onWrite) onWrite(values_, true);
  return true;
}

void SettingsStore::FlushIfChanged() {
  if (changedSinceAttempt_) Flush();
}

void SettingsStore::MarkChanged(std::string_view key) {
  if (inMemory_) return;
  unsavedKeys_.emplace(key);
  changedSinceAttempt_ = true;
}

void SettingsStore::ReportUnwritable(const StoreError& error) {
  if (!failing_) Log::Error("[SettingsStore] Cannot save to {}: {}", path_.string(), error.what());
  failing_ = true;
}

}  // namespace ink
