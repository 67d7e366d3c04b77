/*
 * Reads and writes whole files, names content by a digest and keeps finished work under such names
 * in one folder. The folder is chosen once, when the cache is made, and work gets its final name
 * only after it has been written in full.
 */
#include "bake/Cache.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

namespace ink::bake {
namespace {

/// Raise it when the same input is to bake differently.
constexpr int kFormatVersion = 13;

// A variable that is set but empty counts as unset. With neither at hand the path is empty, which
// sends the constructor to the fallback.
fs::path UserCacheFolder() {
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return cache;
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache";
  return {};
}

// The error can be ignored because a folder that could not be made fails the access test. A
// relative path is refused, as it would change with the working directory.
bool MakeWritable(const fs::path& folder) {
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  return folder.is_absolute() && access(folder.c_str(), W_OK) == 0;
}

}  // namespace

std::string ReadFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error(file.string() + ": cannot read the file");
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

void WriteFile(const fs::path& file, std::string_view text) {
  // Flushing inside the test brings out errors, such as a full disk, that would otherwise show
  // only when the stream closes.
  if (!(std::ofstream(file, std::ios::binary) << text << std::flush)) {
    throw std::runtime_error(file.string() + ": cannot write the file");
  }
}

std::string Digest(std::string_view content) {
  return fmt::format("{}{:016x}", kFormatVersion, std::hash<std::string_view>()(content));
}

Cache::Cache(const fs::path& fallback) : folder_(UserCacheFolder()) {
  // The test itself extends the path, so a refusal leaves it changed until the fallback replaces
  // it.
  if (!folder_.empty() && MakeWritable(folder_ /= "inkfist/art")) return;
  folder_ = fallback;
  fs::create_directories(folder_);
}

void Cache::Store(const std::string& name, const std::function<void(const fs::path&)>& write) const {
  // The thread's id keeps writers of the same name off each other's drafts. The draft lies in the
  // same folder, so the rename stays on one file system and replaces the target in a single step.
  const fs::path draft = PathOf(fmt::format("{}.{}", name, gettid()));
  write(draft);
  fs::rename(draft, PathOf(name));
}

}  // namespace ink::bake
