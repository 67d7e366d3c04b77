#pragma once

#include <functional>

#include "platform/render/Drawable.h"
#include "platform/render/Painter.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "support/EngineFixture.h"

namespace ink {

/// Draws real frames, and reads them back in canvas units.
class RenderFixture : public EngineFixture {
 protected:
  using Drawing = std::function<void(Painter&)>;

  struct Sketch : Drawable {
    explicit Sketch(Drawing drawing) : drawing(std::move(drawing)) {}
    void Draw(Painter& painter) override { drawing(painter); }
    Drawing drawing;
  };

  static void AddSketch(Drawing drawing) { Node::Create("sketch").Add<Sketch>(std::move(drawing)); }

  void Shoot() { frame = Window::Screenshot(); }

  /// The colour at that point of the last frame, as 0xrrggbb.
  int At(float x, float y) const {
    const Vec2 pixel = Screen::CanvasToPixel({x, y});
    const Pixel& color = frame.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    return color.r << 16 | color.g << 8 | color.b;
  }

  static RenderStats Cost() {
    SceneRenderer renderer;
    renderer.Paint();
    return renderer.Stats();
  }

  static constexpr int kEmpty = 0x12101c;
  Bitmap frame;
};

}  // namespace ink
