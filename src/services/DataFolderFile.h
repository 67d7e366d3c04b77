#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The optional files that lie beside the saves.
namespace ink::DataFolderFile {

/// Empty in a run that has no data folder.
std::filesystem::path Path(std::string_view name);
/// Empty when there is no such file.
std::optional<std::string> Read(std::string_view name);

}  // namespace ink::DataFolderFile
