/*
 * Keeps the window's size in one global state and derives the viewport, the canvas size and the
 * mapping between canvas units and pixels from it on each call, so nothing has to be refreshed
 * after `SetPixelSize`.
 */
#include "platform/render/Screen.h"

#include "platform/base/Global.h"

namespace ink {
namespace {

constexpr float kNarrowest = 4.0f / 3;
/// A little over 21:9, which is what such displays really measure.
constexpr float kWidest = 2.4f;

struct ScreenState {
  Vec2 pixels = Screen::kReferenceSize;
};

}  // namespace

Vec2 Screen::PixelSize() { return Global<ScreenState>().pixels; }

void Screen::SetPixelSize(int width, int height) {
  // At least one pixel each way, so that `Aspect` never divides by zero.
  Global<ScreenState>().pixels = Vec2(std::max(width, 1), std::max(height, 1));
}

Rect Screen::Viewport() {
  const Vec2 window = PixelSize();
  // A window of 1000x1000 is too narrow, so its height is cut to 1000 / (4 / 3) = 750 and the
  // corner lies at (0, 125).
  const Vec2 size = glm::min(window, glm::ceil(Vec2(window.y * kWidest, window.x / kNarrowest)));
  const Vec2 corner = glm::floor((window - size) * 0.5f);
  return {corner, corner + size};
}

float Screen::Aspect() {
  const Vec2 size = Viewport().Size();
  return size.x / size.y;
}

Vec2 Screen::CanvasSize() { return Viewport().Size() / PixelsPerCanvasUnit(); }

float Screen::PixelsPerCanvasUnit() {
  const Vec2 scale = Viewport().Size() / kReferenceSize;
  return std::min(scale.x, scale.y);
}

Affine Screen::CanvasToPixels() {
  const float scale = PixelsPerCanvasUnit();
  return {{scale, 0}, {0, -scale}, Viewport().Center()};
}

Vec2 Screen::CanvasToPixel(Vec2 point) { return CanvasToPixels().Apply(point); }
Vec2 Screen::PixelToCanvas(Vec2 pixel) { return CanvasToPixels().Inverse().Apply(pixel); }

}  // namespace ink
