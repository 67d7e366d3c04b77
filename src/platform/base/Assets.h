#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ink {

/// Missing or malformed content. The game reports it and exits; it never falls back to a default.
class ContentError : public std::runtime_error {
 public:
  explicit ContentError(const std::string& message) : std::runtime_error(message) {}
  ContentError(std::string_view file, int line, std::string_view message);
};

/// The content on disk. Paths are relative to the assets folder, with their extension.
namespace Assets {

/// The hand-written content: "assets" beside the program, unless the engine's options name another.
const std::filesystem::path& Folder();

/// What the build made from it (atlases, sound): "baked" beside the program.
const std::filesystem::path& BakedFolder();

void SetFolder(std::filesystem::path folder);

/// Makes `path` read as `text` for the rest of the run, in place of any file. For tests and tools.
void Override(std::string path, std::string text);

bool Exists(std::string_view path);

/// Throws `ContentError` when the file cannot be read.
std::string Read(std::string_view path);

/// The files below `folder` that end in `extension`, sorted, as paths that `Read` takes.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace Assets
}  // namespace ink
