/*
 * Finds the asset and baked folders beside the running program and reads text assets by their path
 * below the asset folder. Overrides are texts held in memory under such paths; `Exists`, `Read`
 * and `List` take them into account, and `Read` prefers them to the disk. All of it shares one
 * global `Folders`.
 */
#include "platform/base/Assets.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <fmt/core.h>

#include "platform/base/Global.h"

namespace ink {
namespace {

namespace fs = std::filesystem;

// `program` must stay first, because the initializers of the other two paths use it.
struct Folders {
  fs::path program = fs::read_symlink("/proc/self/exe").parent_path();
  fs::path assets = program / "assets";
  fs::path baked = program / "baked";
  std::map<std::string, std::string, std::less<>> overrides;
};

}  // namespace

ContentError::ContentError(std::string_view file, int line, std::string_view message)
    : ContentError(fmt::format("assets/{}:{}: {}", file, line, message)) {}

const fs::path& Assets::Folder() { return Global<Folders>().assets; }
const fs::path& Assets::BakedFolder() { return Global<Folders>().baked; }
// Moves only the assets; the baked folder stays beside the program.
void Assets::SetFolder(fs::path folder) { Global<Folders>().assets = std::move(folder); }

void Assets::Override(std::string path, std::string text) {
  Global<Folders>().overrides[std::move(path)] = std::move(text);
}

bool Assets::Exists(std::string_view path) {
  std::error_code ignored;
  return Global<Folders>().overrides.contains(path) || fs::is_regular_file(Folder() / path, ignored);
}

std::string Assets::Read(std::string_view path) {
  const auto& overrides = Global<Folders>().overrides;
  if (const auto found = overrides.find(path); found != overrides.end()) return found->second;
  std::ifstream file(Folder() / path, std::ios::binary);
  // Opening a directory as a stream can succeed on Linux, so `Exists` also makes sure that this is
  // a regular file.
  if (!file || !Exists(path)) throw ContentError(fmt::format("assets/{}: cannot read the file", path));
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
  // A set, so that a file that is also overridden is listed once, and the result comes out sorted.
  std::set<std::string> paths;
  std::error_code missing;
  for (const auto& entry : fs::recursive_directory_iterator(Folder() / folder, missing)) {
    if (entry.path().extension() == extension) paths.insert(entry.path().lexically_relative(Folder()));
  }
  // Appending an empty part adds the closing slash: "fight" becomes "fight/", which keeps out a
  // path such as "fighters/a.json".
  const std::string prefix = fs::path(folder) / "";
  for (const auto& [path, text] : Global<Folders>().overrides) {
    if (path.starts_with(prefix) && path.ends_with(extension)) paths.insert(path);
  }
  return {paths.begin(), paths.end()};
}

}  // namespace ink
