/*
 * Reads baked atlas indexes and loose PNG files into sprites, keeps them in one global library and
 * looks them up by name. `Find` splits a name into atlas and sprite, and `AtlasNamed` reads an
 * index through `ReadIndex` the first time its atlas is asked for. `SetOutline` and `SetCells`
 * turn the shape of an image into corners and triangles, each replacing what the other left. The
 * preloading functions take pages from the shared `SpritePages` and hand them to the main window,
 * and do nothing without one.
 */
#include "platform/render/Sprite.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <fmt/core.h>

#include "platform/base/Assets.h"
#include "platform/base/FromText.h"
#include "platform/base/Global.h"
#include "platform/render/Png.h"
#include "platform/render/SpritePages.h"
#include "platform/render/Window.h"
#include "platform/scene/Template.h"
#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

namespace fs = std::filesystem;

using Atlas = std::map<std::string, Sprite, std::less<>>;

// Entries of a `std::map` stay where they are when others are added, which the sprite pointers
// handed out rely on.
struct Library {
  std::map<std::string, Atlas, std::less<>> atlases;
  /// Keyed by the time of writing too, so that a file that was replaced is read again.
  std::map<std::pair<fs::path, fs::file_time_type>, Sprite> files;
};

fs::path ArtFolder() { return Assets::BakedFolder() / "art"; }

Sprite& ReadSprite(std::istream& index, std::string_view atlasName, Atlas& atlas) {
  std::string name;
  index >> name;
  Sprite& sprite = atlas[name];
  sprite.name = fmt::format("{}/{}", atlasName, name);
  index >> sprite.size.x >> sprite.size.y >> sprite.pivot.x >> sprite.pivot.y;
  index >> sprite.border.left >> sprite.border.top >> sprite.border.right >> sprite.border.bottom;
  return sprite;
}

bool ReadImage(std::istream& index, Sprite& sprite) {
  std::string name;
  SpriteImage& image = sprite.images.emplace_back();
  index >> name >> image.width >> image.height >> image.margin;
  index >> image.covered.min.x >> image.covered.min.y >> image.covered.max.x >> image.covered.max.y;
  image.file = ArtFolder() / name;
  // The margin is no part of the covered size: 104 pixels with a margin of 2, covering half of a
  // sprite 200 units wide, give (104 - 4) / (0.5 * 200) = 1 pixel per unit.
  image.pixelsPerUnit =
      (static_cast<float>(image.width) - 2 * image.margin) / (image.covered.Width() * sprite.size.x);
  return !index.fail();
}

bool ReadCells(std::istream& index, SpriteImage& image) {
  int columns = 0, rows = 0;
  size_t count = 0;
  index >> columns >> rows >> count;
  constexpr size_t kMostRuns = 1 << 16;
  // Checked before the vector is made, so that a damaged count cannot ask for a huge amount of
  // memory.
  if (index.fail() || count > kMostRuns) return false;
  std::vector<std::array<int, 3>> runs(count);
  for (auto& run : runs) index >> run[0] >> run[1] >> run[2];
  return !index.fail() && SetCells(image, columns, rows, runs);
}

bool ReadOutline(std::istream& index, SpriteImage& image) {
  size_t count = 0;
  index >> count;
  constexpr size_t kMostCorners = 256;
  if (index.fail() || count > kMostCorners) return false;
  std::vector<Vec2> corners(count);
  for (Vec2& corner : corners) index >> corner.x >> corner.y;
  return !index.fail() && SetOutline(image, corners);
}

// The names come without a count, so they run to the end of the line. The image's own file must be
// the first band, and there must be just enough bands for the height: 1000 rows in bands of 300
// take (1000 + 299) / 300 = 4.
bool ReadBands(std::istream& index, SpriteImage& image) {
  std::string line;
  std::getline(index, line);
  std::istringstream words(line);
  words >> image.bandRows;
  for (std::string name; words >> name;) image.bands.push_back(ArtFolder() / name);
  return image.bandRows > 0 && !image.bands.empty() && image.bands.front() == image.file &&
         std::ssize(image.bands) == (image.height + image.bandRows - 1) / image.bandRows;
}

/// The format is described in tools/bake/Picture.h. An atlas that was never baked is empty.
void ReadIndex(std::string_view name, Atlas& atlas) {
  const fs::path file = ArtFolder() / fmt::format("{}.atlas", name);
  std::ifstream index(file);
  Sprite* sprite = nullptr;
  for (std::string word; index >> word;) {
    if (word == "sprite") {
      sprite = &ReadSprite(index, name, atlas);
    } else if (word == "cells" && sprite && !sprite->images.empty()) {
      if (!ReadCells(index, sprite->images.back())) {
        throw ContentError(fmt::format("{}: damaged cells of \"{}\"", file.string(), sprite->name));
      }
    } else if (word == "outline" && sprite && !sprite->images.empty()) {
      if (!ReadOutline(index, sprite->images.back())) {
        throw ContentError(fmt::format("{}: damaged outline of \"{}\"", file.string(), sprite->name));
      }
    } else if (word == "solid" && sprite && !sprite->images.empty()) {
      sprite->images.back().isSolidMiddle = true;
    } else if (word == "opaque" && sprite && !sprite->images.empty()) {
      SpriteImage& image = sprite->images.back();
      index >> image.opaqueRows;
      if (index.fail() || image.opaqueRows < 0 || image.opaqueRows > image.height - 2 * image.margin) {
        throw ContentError(fmt::format("{}: damaged opaque rows of \"{}\"", file.string(), sprite->name));
      }
    } else if (word == "bands" && sprite && !sprite->images.empty()) {
      if (!ReadBands(index, sprite->images.back())) {
        throw ContentError(fmt::format("{}: damaged bands of \"{}\"", file.string(), sprite->name));
      }
    } else if (word != "image" || !sprite || !ReadImage(index, *sprite)) {
      throw ContentError(fmt::format("{}: damaged near \"{}\"", file.string(), word));
    }
  }
}

bool NamesSprites(std::string_view attribute) {
  return attribute == "sprite" || attribute.ends_with("Sprite");
}

/// The sprites named anywhere in the element, and in the templates that it names, which are loaded now.
void CollectUsed(const Element& element, std::set<const Element*>& seen, std::set<const Sprite*>& used) {
  // Templates may name each other, and one may be named many times; an element already seen ends
  // the walk there.
  if (!seen.insert(&element).second) return;
  for (const Attribute& attribute : element.attributes) {
    if (NamesSprites(attribute.name)) {
      for (const std::string_view name : Split(attribute.value)) {
        if (const Sprite* sprite = Sprites::Find(name)) used.insert(sprite);
      }
    } else if (Template::Exists(attribute.value)) {
      CollectUsed(Template::Load(attribute.value).Root(), seen, used);
    }
  }
  for (const Element& child : element.children) CollectUsed(child, seen, used);
}

// The atlas is stored even when it turns out empty, so a missing index is looked for on disk only
// once.
Atlas& AtlasNamed(std::string_view name) {
  auto& atlases = Global<Library>().atlases;
  if (const auto found = atlases.find(name); found != atlases.end()) return found->second;
  Atlas& atlas = atlases[std::string(name)];
  ReadIndex(name, atlas);
  return atlas;
}

}  // namespace

// Makes a fan around the average of the corners, which gets index 0: four corners give the
// triangles 0 1 2, 0 2 3, 0 3 4 and 0 4 1. They stay within the outline if all of it can be seen
// from that average, as with any convex one. Fewer than three corners, or one outside 0 to 1,
// leave the image without triangles.
bool SetOutline(SpriteImage& image, std::span<const Vec2> corners) {
  image.cellCorners.clear();
  image.cellTriangles.clear();
  const auto isInside = [](Vec2 corner) {
    return glm::all(glm::greaterThanEqual(corner, Vec2(0))) && glm::all(glm::lessThanEqual(corner, Vec2(1)));
  };
  if (corners.size() < 3 || !std::ranges::all_of(corners, isInside)) return false;
  // About its middle, so that no triangle is a sliver along an edge.
  Vec2 middle(0);
  for (const Vec2 corner : corners) middle += corner;
  image.cellCorners.push_back(middle / static_cast<float>(corners.size()));
  image.cellCorners.insert(image.cellCorners.end(), corners.begin(), corners.end());
  const int count = static_cast<int>(corners.size());
  for (int i = 1; i <= count; ++i)
    image.cellTriangles.insert(image.cellTriangles.end(), {0, i, i % count + 1});
  return true;
}

// The span that is opaque in all the images, narrowed by one row at each end. With 100 rows inside
// the margins covering the full height, 40 of them opaque, it goes from 0.01 to 0.39. One image
// with too few opaque rows, or no image at all, makes it empty.
Vec2 Sprite::OpaqueBand() const {
  Vec2 band{0, images.empty() ? 0.0f : 1.0f};
  for (const SpriteImage& image : images) {
    // A pixel's centre within half a row of the band's ends blends with the row beyond them.
    const float rows = static_cast<float>(image.height) - 2 * image.margin;
    if (image.opaqueRows <= 1 || rows <= 0) return {0, 0};
    const float row = image.covered.Height() / rows;
    band = {std::max(band.x, row), std::min(band.y, (static_cast<float>(image.opaqueRows) - 1) * row)};
  }
  return band;
}

// Covers the runs, each a row and its columns from `first` up to but not including `end`, with
// triangles. Where runs touch above and below, both get corners at the same spots, since an edge
// ending in the middle of another could show a gap. With 4 columns, a run 0 to 4 above a run 1 to
// 3 has bottom corners at 0, 1, 3 and 4. Runs are all checked before any corner is made, so a bad
// one leaves no triangles.
bool SetCells(SpriteImage& image, int columns, int rows, std::span<const std::array<int, 3>> runs) {
  image.cellCorners.clear();
  image.cellTriangles.clear();
  if (columns <= 0 || rows <= 0) return runs.empty();
  // The runs of each row, so that a run can take in the corners of the runs that touch it above and below.
  std::vector<std::vector<std::pair<int, int>>> rowRuns(static_cast<size_t>(rows));
  for (const auto& [row, first, end] : runs) {
    if (row < 0 || row >= rows || first < 0 || first >= end || end > columns) return false;
    rowRuns[static_cast<size_t>(row)].emplace_back(first, end);
  }
  std::map<std::pair<int, int>, int> corners;
  const auto corner = [&](int column, int line) {
    const auto [found, isNew] =
        corners.try_emplace({column, line}, static_cast<int>(image.cellCorners.size()));
    if (isNew) {
      image.cellCorners.emplace_back(static_cast<float>(column) / static_cast<float>(columns),
                                     1 - static_cast<float>(line) / static_cast<float>(rows));
    }
    return found->second;
  };
  // The columns along the line between `row` and a neighbouring row at which a corner must lie.
  const auto edge = [&](int row, int neighbour, int first, int end) {
    std::vector<int> stops{first, end};
    if (neighbour >= 0 && neighbour < rows) {
      for (const auto& [from, to] : rowRuns[static_cast<size_t>(neighbour)]) {
        for (const int stop : {from, to}) {
          if (stop > first && stop < end) stops.push_back(stop);
        }
      }
    }
    std::ranges::sort(stops);
    const int line = std::max(row, neighbour);
    std::vector<int> indices;
    for (const int stop : stops) indices.push_back(corner(stop, line));
    return indices;
  };
  for (int row = 0; row < rows; ++row) {
    for (const auto& [first, end] : rowRuns[static_cast<size_t>(row)]) {
      const std::vector<int> top = edge(row, row - 1, first, end);
      const std::vector<int> bottom = edge(row, row + 1, first, end);
      // Zips the two edges together from the left.
      size_t t = 0, b = 0;
      // Each step moves along one edge to its next corner and joins it to the current corner of
      // the other edge, taking whichever next corner lies further left. Edges of 2 and 4 corners
      // make 4 triangles.
      while (t + 1 < top.size() || b + 1 < bottom.size()) {
        const bool alongBottom =
            t + 1 == top.size() ||
            (b + 1 < bottom.size() && image.cellCorners[static_cast<size_t>(bottom[b + 1])].x <=
                                          image.cellCorners[static_cast<size_t>(top[t + 1])].x);
        const int next = alongBottom ? bottom[++b] : top[++t];
        image.cellTriangles.insert(image.cellTriangles.end(),
                                   {top[alongBottom ? t : t - 1], bottom[alongBottom ? b - 1 : b], next});
      }
    }
  }
  return true;
}

// Splits at the last slash, so atlas names may hold slashes: `a/b/c` is sprite `c` of atlas `a/b`.
// A name without a slash finds nothing, while a damaged index throws.
const Sprite* Sprites::Find(std::string_view name) {
  const size_t slash = name.rfind('/');
  if (slash == std::string_view::npos) return nullptr;
  const auto& sprites = AtlasNamed(name.substr(0, slash));
  const auto found = sprites.find(name.substr(slash + 1));
  return found == sprites.end() ? nullptr : &found->second;
}

const Sprite& Sprites::Get(std::string_view name) {
  if (const Sprite* sprite = Find(name)) return *sprite;
  throw ContentError(fmt::format("assets/art/{0}.svg: there is no sprite \"{0}\"", name));
}

const Sprite* Sprites::FromFile(const fs::path& file) {
  std::error_code ignored;
  Sprite& sprite = Global<Library>().files[{file, fs::last_write_time(file, ignored)}];
  // No images means not loaded yet or failed before, so a file that could not be read is tried
  // again on the next call.
  if (sprite.images.empty()) {
    const std::optional<Bitmap> bitmap = Png::Load(file);
    if (!bitmap || std::max(bitmap->width, bitmap->height) > SpritePages::kLongestSide) return nullptr;
    sprite.name = file;
    sprite.size = Vec2(bitmap->width, bitmap->height);
    // The file has no margin, so its outermost half pixel has to serve as one.
    sprite.images = {{file, bitmap->width, bitmap->height, 0.5f, {{0, 0}, {1, 1}}}};
  }
  return &sprite;
}

// A missing attribute leaves `sprite` as it was, while an empty one sets it to null without an
// error.
void Sprites::Read(TemplateReader& reader, const char* attribute, const Sprite*& sprite) {
  const Attribute* name = reader.Source().Find(attribute);
  if (!name) return;
  sprite = Find(name->value);
  if (!sprite && !name->value.empty()) name->Fail("there is no such sprite");
}

void Sprites::Preload(std::string_view atlas) {
  Window* window = Window::Main();
  if (!window) return;
  std::vector<const Texture*> pages;
  for (const auto& [name, sprite] : AtlasNamed(atlas)) {
    const SpriteImage& image = sprite.images.front();
    if (SpritePages::IsLarge(image)) pages.push_back(Global<SpritePages>().Hold(image).texture);
  }
  window->Upload(pages);
}

void Sprites::Preload(const Sprite& sprite) {
  Window* window = Window::Main();
  if (!window) return;
  std::vector<const Texture*> pages;
  for (const SpriteImage& image : sprite.images) pages.push_back(Global<SpritePages>().Hold(image).texture);
  window->Upload(pages);
}

void Sprites::PreloadUsedBy(const Template& source) {
  std::set<const Element*> seen;
  std::set<const Sprite*> used;
  CollectUsed(source.Root(), seen, used);
  // The set holds each sprite once, however many elements name it.
  for (const Sprite* sprite : used) Preload(*sprite);
}

void Sprites::ReleaseShared() { Global<SpritePages>().ReleaseShared(); }

}  // namespace ink
