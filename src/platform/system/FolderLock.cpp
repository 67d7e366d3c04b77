#include "platform/system/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace ink {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  // A folder that cannot be made has nothing to guard; the store reports it when it fails to open.
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  // Locking the folder itself needs no file of our own, so it works on a full or read-only disk.
  descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor_);
    throw std::runtime_error("Another copy of the game is already using " + folder.string() +
                             ". Close it, or choose another folder with --data.");
  }
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace ink
