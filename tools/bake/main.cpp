// bake ASSETS BAKED: turns each folder of SVG files under ASSETS/art, and the system's flags, into an atlas
// under BAKED/art. Only what has changed is rendered.

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include <fmt/core.h>

#include "bake/Atlas.h"

namespace ink::bake {
namespace {

constexpr const char* kFlagFolder = "/usr/share/iso-flags-png-320x240";

using Job = std::function<void()>;

void RunInParallel(const std::vector<Job>& jobs) {
  std::atomic<size_t> next = 0;
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (size_t i = next++; i < jobs.size(); i = next++) jobs[i]();
    });
  }
  for (auto& worker : workers) worker.get();
}

std::set<fs::path> FilesBelow(const fs::path& folder) {
  std::set<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.insert(entry.path());
  }
  return files;
}

std::vector<Atlas> FindAtlases(const fs::path& art) {
  std::map<std::string, std::vector<Picture>> folders;
  for (const fs::path& file : FilesBelow(art)) {
    if (file.extension() == ".svg") folders[file.parent_path().lexically_relative(art)].emplace_back(file);
  }
  for (const fs::path& file : FilesBelow(kFlagFolder)) {
    if (file.extension() == ".png") folders["flags"].emplace_back(file);
  }
  std::vector<Atlas> atlases;
  for (auto& [name, pictures] : folders) atlases.push_back({name, std::move(pictures), {}});
  return atlases;
}

std::vector<std::string> PagesOf(const fs::path& index) {
  std::vector<std::string> pages;
  std::istringstream text(ReadFile(index));
  for (std::string word, file, rest; text >> word >> file && word == "page"; std::getline(text, rest)) {
    pages.push_back(file);
  }
  return pages;
}

bool IsCached(const Atlas& atlas, const Cache& cache) {
  return cache.Has(atlas.IndexName()) &&
         std::ranges::all_of(PagesOf(cache.PathOf(atlas.IndexName())),
                             [&](const std::string& page) { return cache.Has(page); });
}

void Build(const std::vector<Atlas*>& atlases, const Cache& cache) {
  std::vector<Job> renders;
  for (Atlas* atlas : atlases) {
    for (Picture& picture : atlas->pictures) renders.emplace_back([&] { picture.Prepare(cache); });
  }
  RunInParallel(renders);

  std::vector<Job> compositions;
  for (Atlas* atlas : atlases) {
    atlas->Pack();
    for (const Page& page : atlas->pages) compositions.emplace_back([&] { page.Compose(cache); });
  }
  RunInParallel(compositions);

  for (const Atlas* atlas : atlases) {
    cache.Store(atlas->IndexName(), [&](const fs::path& draft) {
      if (!(std::ofstream(draft) << atlas->Index() << std::flush)) {
        throw std::runtime_error(draft.string() + ": cannot write the file");
      }
    });
  }
}

/// Makes `output` hold these atlases and nothing else.
void Install(const std::vector<Atlas>& atlases, const Cache& cache, const fs::path& output) {
  fs::create_directories(output);
  std::set<fs::path> stale = FilesBelow(output);
  for (const Atlas& atlas : atlases) {
    const fs::path index = output / (atlas.name + ".atlas");
    fs::create_directories(index.parent_path());
    fs::copy_file(cache.PathOf(atlas.IndexName()), index, fs::copy_options::overwrite_existing);
    stale.erase(index);
    for (const std::string& page : PagesOf(index)) {
      fs::copy_file(cache.PathOf(page), output / page, fs::copy_options::update_existing);
      stale.erase(output / page);
    }
  }
  for (const fs::path& file : stale) fs::remove(file);
}

void Bake(const fs::path& assets, const fs::path& baked) {
  const Cache cache(baked / "cache");
  std::vector<Atlas> atlases = FindAtlases(assets / "art");
  std::vector<Atlas*> changed;
  for (Atlas& atlas : atlases) {
    if (!IsCached(atlas, cache)) changed.push_back(&atlas);
  }
  Build(changed, cache);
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
