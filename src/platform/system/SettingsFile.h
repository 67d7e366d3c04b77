#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>

#include "platform/system/SettingValue.h"

struct sqlite3;

namespace ink {

/// The settings file could not be opened, read or written.
struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The fault is in the file's contents rather than in the disk.
struct StoreDamagedError : StoreError {
  using StoreError::StoreError;
};

/// An open SQLite file with one table of settings. Every operation throws `StoreError` when it fails.
class SettingsFile {
 public:
  enum class Access { ReadWrite, ReadOnly };

  /// Opens the file and checks all of it. A missing one is created, when `access` allows.
  SettingsFile(const std::filesystem::path& path, Access access);

  SettingMap ReadAll();
  /// In one transaction, makes each of `keys` on disk what it is in `values`, deleting the absent ones.
  void Write(const std::set<std::string>& keys, const SettingMap& values);
  /// Writes a self-contained copy to `path`, which must not exist.
  void CopyTo(const std::filesystem::path& path);

  /// The write-ahead log, which belongs with the file wherever it goes.
  static std::filesystem::path LogOf(const std::filesystem::path& path);

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };

  void Open(const std::filesystem::path& path, Access access);
  void Execute(const char* sql);

  std::unique_ptr<sqlite3, Closer> database_;
};

}  // namespace ink
