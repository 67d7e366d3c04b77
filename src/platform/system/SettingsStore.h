#pragma once

#include <functional>
#include <optional>

#include "platform/system/FolderLock.h"
#include "platform/system/SettingsFile.h"

namespace ink {

/// The settings of one data folder, held in memory and flushed to its file in whole transactions.
///
/// Every good start leaves a copy of the file. A file found damaged is set aside, never deleted, and the
/// copy takes its place. On a full or read-only disk the game plays on from memory, the stored data
/// stays as it was, and the changes wait for a flush that succeeds. Game code goes through `Prefs`.
class SettingsStore {
 public:
  static constexpr char kFileName[] = "settings.db";
  static constexpr char kCopyName[] = "settings.last-good.db";

  /// Throws `std::runtime_error` when another game is using the folder, or its file may not be read.
  /// With an empty path the settings live in memory only.
  explicit SettingsStore(const std::filesystem::path& folder);
  ~SettingsStore();

  /// Null when there is no such key; valid until the next change. Never allocates.
  const SettingValue* Find(std::string_view key) const;
  void Set(std::string_view key, SettingValue value);
  void Erase(std::string_view key);
  void Clear();

  /// Whether everything is on disk now. A run of failures logs one error.
  bool Flush();
  /// Flushes unless nothing has changed since the last attempt, so that a bad disk is not tried every frame.
  void FlushIfChanged();

  /// Told what the file will hold before each write, and again once the write has succeeded. Tests of a
  /// sudden end listen here.
  std::function<void(const SettingMap& values, bool written)> onWrite;

 private:
  void Load();
  /// Opens `path_`, or only reads it when the disk takes no writes. Throws `StoreDamagedError`.
  void LoadFile();
  void RecoverFromDamage(std::string_view reason);
  void KeepCopy();
  void MarkChanged(std::string_view key);
  void ReportUnwritable(const StoreError& error);

  FolderLock lock_;
  std::filesystem::path path_;
  std::filesystem::path copyPath_;
  bool inMemory_;
  std::optional<SettingsFile> file_;
  SettingMap values_;
  std::set<std::string> unsavedKeys_;
  bool changedSinceAttempt_ = false;
  bool failing_ = false;
};

}  // namespace ink
