#include "platform/render/Sprite.h"

#include <fstream>
#include <map>

#include <fmt/core.h>

#include "platform/base/Assets.h"
#include "platform/base/Global.h"
#include "platform/render/Png.h"
#include "platform/render/SpritePages.h"
#include "platform/render/Window.h"
#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

namespace fs = std::filesystem;

using Atlas = std::map<std::string, Sprite, std::less<>>;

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
  image.pixelsPerUnit =
      (static_cast<float>(image.width) - 2 * image.margin) / (image.covered.Width() * sprite.size.x);
  return !index.fail();
}

/// The format is described in tools/bake/Picture.h. An atlas that was never baked is empty.
void ReadIndex(std::string_view name, Atlas& atlas) {
  const fs::path file = ArtFolder() / fmt::format("{}.atlas", name);
  std::ifstream index(file);
  Sprite* sprite = nullptr;
  for (std::string word; index >> word;) {
    if (word == "sprite") {
      sprite = &ReadSprite(index, name, atlas);
    } else if (word != "image" || !sprite || !ReadImage(index, *sprite)) {
      throw ContentError(fmt::format("{}: damaged near \"{}\"", file.string(), word));
    }
  }
}

Atlas& AtlasNamed(std::string_view name) {
  auto& atlases = Global<Library>().atlases;
  if (const auto found = atlases.find(name); found != atlases.end()) return found->second;
  Atlas& atlas = atlases[std::string(name)];
  ReadIndex(name, atlas);
  return atlas;
}

}  // namespace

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

void Sprites::Read(TemplateReader& reader, const char* attribute, const Sprite*& sprite) {
  const Attribute* name = reader.Source().Find(attribute);
  if (!name) return;
  sprite = Find(name->value);
  if (!sprite && !name->value.empty()) name->Fail("there is no such sprite");
}

void Sprites::Preload(std::string_view atlas) {
  Window* window = Window::OnScreen();
  if (!window) return;
  for (const auto& [name, sprite] : AtlasNamed(atlas)) {
    const SpriteImage& image = sprite.images.front();
    if (SpritePages::IsLarge(image)) window->Upload(*Global<SpritePages>().Place(image, false).texture);
  }
}

}  // namespace ink
