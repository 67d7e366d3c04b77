#include <array>

#include "drive/Command.h"
#include "platform/render/Png.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"

namespace ink {
namespace {

/// The area of a triangle inside an upright rectangle, in square pixels.
double AreaInside(std::array<Vec2, 3> triangle, const Rect& clip) {
  std::vector<Vec2> polygon(triangle.begin(), triangle.end()), cut;
  // Each edge of the rectangle keeps the part of the polygon on its inner side.
  const auto cutBy = [&](auto inside, auto crossing) {
    cut.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
      const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
      if (inside(a)) cut.push_back(a);
      if (inside(a) != inside(b)) cut.push_back(crossing(a, b));
    }
    polygon.swap(cut);
  };
  for (const int axis : {0, 1}) {
    for (const float edge : {clip.min[axis], clip.max[axis]}) {
      const bool below = edge == clip.max[axis];
      cutBy([&](Vec2 p) { return below ? p[axis] <= edge : p[axis] >= edge; },
            [&](Vec2 a, Vec2 b) { return a + (b - a) * ((edge - a[axis]) / (b[axis] - a[axis])); });
    }
  }
  double twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return std::abs(twice) / 2;
}

/// How many times the triangles that are drawn fill the picture.
double Fill(const DrawList& list) {
  double pixels = 0;
  for (const DrawList::Draw& draw : list.Draws()) {
    const std::span<const int> indices = draw.Indices();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      const auto at = [&](size_t k) { return list.points[draw.firstPoint + indices[k]].position; };
      pixels += AreaInside({at(i), at(i + 1), at(i + 2)}, draw.clip);
    }
  }
  const Vec2 size = Screen::Viewport().Size();
  return pixels / (static_cast<double>(size.x) * size.y);
}

}  // namespace

INK_DRIVE_COMMAND(shot) {
  const std::string file = args.Rest();
  if (file.empty()) throw std::invalid_argument("expected FILE");
  driver.EnsureStarted();
  Png::Save(Window::Screenshot(), file);
}

/// What drawing the present frame would cost.
INK_DRIVE_COMMAND(stats) {
  driver.EnsureStarted();
  SceneRenderer renderer;
  const DrawList& list = renderer.Paint();
  const RenderStats stats = renderer.Stats();
  reply["drawables"] = stats.drawables;
  reply["drawCalls"] = stats.drawCalls;
  reply["triangles"] = stats.triangles;
  reply["fill"] = std::round(Fill(list) * 100) / 100;
}

}  // namespace ink
