/*
 * Tracks the enabled cameras and relates world units to the canvas. The camera enabled last is the
 * main one; when it is disabled, the one enabled before it takes over.
 */
#include "platform/render/Camera.h"

#include "platform/base/Global.h"
#include "platform/render/Screen.h"
#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

struct Cameras {
  std::vector<Handle<Camera>> enabled;
};

}  // namespace

INK_COMPONENT(Camera);

Camera* Camera::Main() {
  const auto& enabled = Global<Cameras>().enabled;
  return enabled.empty() ? nullptr : enabled.back().Get();
}

// The size is half the visible height: 5 at an aspect of 1.5 gives (7.5, 5).
Vec2 Camera::HalfExtents() const { return {orthographicSize * Screen::Aspect(), orthographicSize}; }

Affine Camera::WorldToCanvas() const {
  // Size 5 on a canvas 1000 high gives 0.01. The transform built from it maps canvas to world,
  // hence the inverse.
  const Vec2 worldUnitsPerCanvasUnit(2 * orthographicSize / Screen::CanvasSize().y);
  return Affine::From(GetNode().WorldPosition(), GetNode().WorldRotation(), worldUnitsPerCanvasUnit)
      .Inverse();
}

void Camera::Load(TemplateReader& reader) {
  reader.Read("orthographicSize", orthographicSize);
  reader.Read("background", background);
}

void Camera::OnEnable() { Global<Cameras>().enabled.emplace_back(this); }

void Camera::OnDisable() {
  // Entries whose camera reads as null are dropped as well.
  std::erase_if(Global<Cameras>().enabled, [this](Camera* camera) { return !camera || camera == this; });
}

}  // namespace ink
