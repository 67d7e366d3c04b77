// bake ASSETS BAKED: turns each folder of SVG files under ASSETS/art, and the system's flags, into PNG files
// and an index under BAKED/art. Only what has changed is rendered.

#include <algorithm>
#include <atomic>
#include <future>
#include <map>
#include <set>
#include <thread>

#include <fmt/core.h>

#include "bake/Picture.h"

namespace ink::bake {
namespace {

constexpr const char* kFlagFolder = "/usr/share/iso-flags-png-320x240";

using Atlases = std::map<std::string, std::vector<Picture>>;
using Job = std::function<void()>;

// Workers draw indices from one shared counter, so each job is taken once and a slow one holds up
// only its own worker. A job that throws ends its worker while the others carry on; get() then
// rethrows the error here, and the remaining futures wait for their threads as they are destroyed,
// before the counter goes.
void RunInParallel(const std::vector<Job>& jobs) {
  std::atomic<size_t> next = 0;
  // The hardware count may be 0 when unknown.
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (size_t i = next++; i < jobs.size(); i = next++) jobs[i]();
    });
  }
  for (auto& worker : workers) worker.get();
}

// The set sorts the paths, so an index lists its sprites in the same order whatever order the disk
// gives.
std::set<fs::path> FilesBelow(const fs::path& folder) {
  std::set<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.insert(entry.path());
  }
  return files;
}

Atlases FindAtlases(const fs::path& art) {
  Atlases atlases;
  for (const fs::path& file : FilesBelow(art)) {
    // The atlas is named by the folder's path below `art`: art/ui/menu/a.svg goes into "ui/menu".
    if (file.extension() == ".svg") atlases[file.parent_path().lexically_relative(art)].emplace_back(file);
  }
  for (const fs::path& file : FilesBelow(kFlagFolder)) {
    if (file.extension() == ".png") atlases["flags"].emplace_back(file);
  }
  return atlases;
}

/// Makes `output` hold these atlases and nothing else.
void Install(const Atlases& atlases, const Cache& cache, const fs::path& output) {
  fs::create_directories(output);
  // Starts as everything present; whatever is still wanted is struck out below.
  std::set<fs::path> stale = FilesBelow(output);
  for (const auto& [name, pictures] : atlases) {
    std::string lines;
    for (const Picture& picture : pictures) {
      lines += picture.IndexLines(cache);
      for (const std::string& image : picture.Images(cache)) {
        fs::copy_file(cache.PathOf(image), output / image, fs::copy_options::update_existing);
        stale.erase(output / image);
      }
    }
    const fs::path index = output / (name + ".atlas");
    fs::create_directories(index.parent_path());
    // The erase comes first: it strikes the index out and, by returning 0 for a missing file,
    // keeps ReadFile from being called on it. An unchanged index is not rewritten.
    if (stale.erase(index) == 0 || ReadFile(index) != lines) WriteFile(index, lines);
  }
  for (const fs::path& file : stale) fs::remove(file);
}

void Bake(const fs::path& assets, const fs::path& baked) {
  const Cache cache(baked / "cache");
  const Atlases atlases = FindAtlases(assets / "art");
  std::vector<Job> jobs;
  for (const auto& atlas : atlases) {
    // The jobs hold references into `atlases` and to `cache`, so both must outlive the run.
    for (const Picture& picture : atlas.second) jobs.emplace_back([&] { picture.Bake(cache); });
  }
  RunInParallel(jobs);
  // Reads what the jobs put in the cache, so it must follow them. If one threw, this is not
  // reached and the output stays as it was.
  Install(atlases, cache, baked / "art");
}

}  // namespace
}  // namespace ink::bake

int main(int argc, char** argv) {
  try {
    if (argc != 3) throw std::runtime_error("usage: bake ASSETS BAKED");
    ink::bake::Bake(argv[1], argv[2]);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
