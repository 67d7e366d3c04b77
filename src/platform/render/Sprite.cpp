#include "platform/render/Sprite.h"

#include <deque>
#include <fstream>
#include <map>

#include <fmt/core.h>

#include "platform/base/Assets.h"
#include "platform/base/Global.h"
#include "platform/base/Time.h"
#include "platform/render/Png.h"
#include "platform/render/Window.h"
#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kTextureBudget = 64 << 20;
/// A page drawn this recently is in use, and stays whatever the budget says.
constexpr std::int64_t kFramesInUse = 30;

struct Atlas {
  std::deque<Texture> pages;
  std::map<std::string, Sprite, std::less<>> sprites;
};

struct Library {
  std::map<std::string, Atlas, std::less<>> atlases;
  /// Keyed by the time of writing too, so that a file that was replaced is read again.
  std::map<std::pair<fs::path, fs::file_time_type>, Atlas> files;
};

fs::path ArtFolder() { return Assets::BakedFolder() / "art"; }

void ReadPage(std::istream& index, Atlas& atlas) {
  std::string name;
  int width = 0, height = 0;
  index >> name >> width >> height;
  atlas.pages.emplace_back(width, height, true, [file = ArtFolder() / name] {
    std::optional<Bitmap> bitmap = Png::Load(file);
    if (!bitmap) throw ContentError(file.string() + ": cannot read the picture");
    return std::move(*bitmap);
  });
}

Sprite& ReadSprite(std::istream& index, std::string_view atlasName, Atlas& atlas) {
  std::string name;
  index >> name;
  Sprite& sprite = atlas.sprites[name];
  sprite.name = fmt::format("{}/{}", atlasName, name);
  index >> sprite.size.x >> sprite.size.y >> sprite.pivot.x >> sprite.pivot.y;
  index >> sprite.border.left >> sprite.border.top >> sprite.border.right >> sprite.border.bottom;
  return sprite;
}

bool ReadImage(std::istream& index, const Atlas& atlas, Sprite& sprite) {
  size_t page = 0;
  Vec2 corner, size;
  Rect covered;
  index >> page >> corner.x >> corner.y >> size.x >> size.y;
  index >> covered.min.x >> covered.min.y >> covered.max.x >> covered.max.y;
  if (!index || page >= atlas.pages.size()) return false;
  const Texture& texture = atlas.pages[page];
  const Vec2 pageSize(texture.Width(), texture.Height());
  const Rect uv{corner / pageSize, (corner + size) / pageSize};
  sprite.images.push_back({&texture, uv, covered, size.x / (covered.Width() * sprite.size.x)});
  return true;
}

/// The format is described in tools/bake/Atlas.h. An atlas that was never baked is empty.
void ReadIndex(std::string_view name, Atlas& atlas) {
  const fs::path file = ArtFolder() / fmt::format("{}.atlas", name);
  std::ifstream index(file);
  Sprite* sprite = nullptr;
  for (std::string word; index >> word;) {
    if (word == "page") {
      ReadPage(index, atlas);
    } else if (word == "sprite") {
      sprite = &ReadSprite(index, name, atlas);
    } else if (word != "image" || !sprite || !ReadImage(index, atlas, *sprite)) {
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
  const auto& sprites = AtlasNamed(name.substr(0, slash)).sprites;
  const auto found = sprites.find(name.substr(slash + 1));
  return found == sprites.end() ? nullptr : &found->second;
}

const Sprite& Sprites::Get(std::string_view name) {
  if (const Sprite* sprite = Find(name)) return *sprite;
  throw ContentError(fmt::format("assets/art/{0}.svg: there is no sprite \"{0}\"", name));
}

const Sprite* Sprites::FromFile(const fs::path& file) {
  std::error_code ignored;
  Atlas& atlas = Global<Library>().files[{file, fs::last_write_time(file, ignored)}];
  if (atlas.sprites.empty()) {
    const std::optional<Bitmap> bitmap = Png::Load(file);
    if (!bitmap) return nullptr;
    const Texture& texture =
        atlas.pages.emplace_back(bitmap->width, bitmap->height, false, [bitmap] { return *bitmap; });
    const Rect whole{{0, 0}, {1, 1}};
    Sprite& sprite = atlas.sprites[file];
    sprite.name = file;
    sprite.size = Vec2(bitmap->width, bitmap->height);
    sprite.images = {{&texture, whole, whole, 1}};
  }
  return &atlas.sprites.begin()->second;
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
  for (const Texture& page : AtlasNamed(atlas).pages) window->Upload(page);
}

void Sprites::Release(std::string_view atlas) {
  for (const Texture& page : AtlasNamed(atlas).pages) {
    page.Release();
    page.Greyed().Release();
  }
}

void Sprites::Trim() {
  std::size_t bytes = 0;
  const Texture* oldest = nullptr;
  const auto weigh = [&](const Texture& texture) {
    if (texture.UploadedBytes() == 0) return;
    bytes += texture.UploadedBytes();
    if (!oldest || texture.LastDrawnFrame() < oldest->LastDrawnFrame()) oldest = &texture;
  };
  for (const auto& [name, atlas] : Global<Library>().atlases) {
    for (const Texture& page : atlas.pages) {
      weigh(page);
      weigh(page.Greyed());
    }
  }
  if (bytes > kTextureBudget && Time::Frame() - oldest->LastDrawnFrame() > kFramesInUse) oldest->Release();
}

}  // namespace ink
