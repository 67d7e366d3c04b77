/*
 * Makes a uniquely named folder under the system's temporary directory and removes it with its
 * contents on destruction, ignoring errors there.
 */
#include "platform/system/TempFolder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace ink {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "inkfist-XXXXXX";
  // `mkdtemp` fills in the X's in place, so `pattern` then holds the real path.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace ink
