#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace ink::bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file);
void WriteFile(const fs::path& file, std::string_view text);

/// A name for `content` that changes whenever it, or the baker's output format, does.
std::string Digest(std::string_view content);

/// Finished work, filed under the digest of its inputs and shared by every build of this user.
class Cache {
 public:
  /// Lives in the user's cache folder, or in `fallback` where that cannot be written.
  explicit Cache(const fs::path& fallback);

  fs::path PathOf(const std::string& name) const { return folder_ / name; }
  bool Has(const std::string& name) const { return fs::exists(PathOf(name)); }

  /// Has `write` produce the file, which appears whole or not at all: builds may run side by side.
  void Store(const std::string& name, const std::function<void(const fs::path&)>& write) const;

 private:
  fs::path folder_;
};

}  // namespace ink::bake
