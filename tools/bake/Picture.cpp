#include "bake/Picture.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <pugixml.hpp>

namespace ink::bake {
namespace {

/// Pixels to a design unit: the interface is laid out on 720 lines and is to be sharp on 1080.
constexpr float kDefaultScale = 1.5f;
/// What every graphics device can hold, less the page's margins.
constexpr float kLongestSide = 4080;
constexpr int kLargeSide = 1400;
constexpr int kLargeArea = 560 * 560;
constexpr std::array<float, 2> kFlagSize{64, 48};

[[noreturn]] void Fail(const Picture& picture, std::ptrdiff_t offset, std::string_view message) {
  const auto line = 1 + std::count(picture.content.begin(), picture.content.begin() + offset, '\n');
  throw std::runtime_error(fmt::format("{}:{}: {}", picture.file.string(), line, message));
}

template <size_t N>
bool ReadNumbers(const Picture& picture, pugi::xml_node root, const char* name,
                 std::array<float, N>& values) {
  const pugi::xml_attribute attribute = root.attribute(name);
  if (!attribute) return false;
  std::istringstream text(attribute.value());
  for (float& value : values) text >> value;
  if (std::string rest; !text || text >> rest) {
    Fail(picture, root.offset_debug(), fmt::format("{}=\"{}\" needs {} numbers", name, attribute.value(), N));
  }
  return true;
}

/// Returns the scale that the picture asks for.
float ReadRootAttributes(Picture& picture) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_string(picture.content.c_str());
  if (!parsed) Fail(picture, parsed.offset, parsed.description());
  const pugi::xml_node root = document.document_element();

  std::array<float, 4> viewBox{};
  ReadNumbers(picture, root, "viewBox", viewBox);
  picture.size = {root.attribute("width").as_float(viewBox[2]),
                  root.attribute("height").as_float(viewBox[3])};
  ReadNumbers(picture, root, "data-pivot", picture.pivot);
  ReadNumbers(picture, root, "data-slice", picture.slice);
  picture.tiled = !root.attribute("data-tile").empty();
  std::array scale{kDefaultScale};
  ReadNumbers(picture, root, "data-scale", scale);
  if (std::min({picture.size[0], picture.size[1], scale[0]}) <= 0) {
    Fail(picture, root.offset_debug(), "width, height and data-scale must be above zero");
  }
  return std::min(scale[0], kLongestSide / std::max(picture.size[0], picture.size[1]));
}

Surface RenderSvg(const Picture& picture) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(picture.content.data()),
                                picture.content.size(), &error),
      g_object_unref);
  Surface surface(picture.pixelWidth, picture.pixelHeight);
  if (svg) {
    const Surface::Context context = surface.Paint();
    const RsvgRectangle viewport{0, 0, picture.size[0], picture.size[1]};
    cairo_scale(context.get(), picture.pixelWidth / viewport.width, picture.pixelHeight / viewport.height);
    rsvg_handle_render_document(svg.get(), context.get(), &viewport, &error);
  }
  const std::unique_ptr<GError, decltype(&g_error_free)> failure(error, g_error_free);
  if (failure) Fail(picture, 0, failure->message);
  return surface;
}

Surface ResizePng(const Picture& picture) {
  const Surface source(picture.file);
  return source.Resized({0, 0, source.Width(), source.Height()}, picture.pixelWidth, picture.pixelHeight);
}

}  // namespace

Picture::Picture(fs::path source)
    : file(std::move(source)), content(ReadFile(file)), digest(Digest(content)) {}

void Picture::Prepare(const Cache& cache) {
  const bool isSvg = file.extension() == ".svg";
  size = kFlagSize;
  const float scale = isSvg ? ReadRootAttributes(*this) : kDefaultScale;
  pixelWidth = static_cast<int>(std::ceil(size[0] * scale));
  pixelHeight = static_cast<int>(std::ceil(size[1] * scale));
  used = {0, 0, pixelWidth, pixelHeight};

  if (!cache.Has(RasterName())) {
    const Surface surface = isSvg ? RenderSvg(*this) : ResizePng(*this);
    cache.Store(RasterName(), [&](const fs::path& draft) { surface.Save(draft); });
  }
  if (IsLarge()) used = Surface(cache.PathOf(RasterName())).UsedBox();
}

bool Picture::IsLarge() const {
  return std::max(pixelWidth, pixelHeight) > kLargeSide || pixelWidth * pixelHeight > kLargeArea;
}

}  // namespace ink::bake
