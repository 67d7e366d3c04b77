#include "drive/Command.h"
#include "platform/render/Png.h"
#include "platform/render/Window.h"

namespace ink {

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
  renderer.Paint();
  const RenderStats stats = renderer.Stats();
  reply["drawables"] = stats.drawables;
  reply["drawCalls"] = stats.drawCalls;
  reply["triangles"] = stats.triangles;
}

}  // namespace ink
