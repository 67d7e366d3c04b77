#pragma once

#include <filesystem>

namespace ink {

/// Claims a data folder for one running game. The system releases the claim however the process ends.
class FolderLock {
 public:
  /// Creates the folder if need be. Throws `std::runtime_error` when another game holds it.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor_ = -1;
};

}  // namespace ink
