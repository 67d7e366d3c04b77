/*
 * Finds and reads optional files in the data folder.
 */
#include "services/DataFolderFile.h"

#include <fstream>
#include <sstream>

#include "platform/system/Device.h"

namespace ink::DataFolderFile {

std::filesystem::path Path(std::string_view name) {
  return Device::DataFolder().empty() ? std::filesystem::path() : Device::DataFolder() / name;
}

std::optional<std::string> Read(std::string_view name) {
  // Without a data folder the path is empty, the open fails and the result is the same as for a
  // missing file.
  const std::ifstream file(Path(name), std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

}  // namespace ink::DataFolderFile
