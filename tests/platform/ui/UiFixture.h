#pragma once

#include <string>

#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "support/EngineFixture.h"

namespace ink {

/// A canvas with widgets on it, and fingers that are placed in canvas units.
class UiFixture : public EngineFixture {
 protected:
  void Show(const std::string& widgets) {
    canvas = Build("<Canvas>" + widgets + "</Canvas>");
    Step();
  }

  Node& NodeOf(std::string_view id) const { return *Handle<Node>(canvas->Find(id)); }

  template <class T>
  T& The(std::string_view id) const {
    return *Handle<T>(NodeOf(id).Get<T>());
  }

  void Touch(Vec2 point, int finger = 0) {
    Input::Touch(finger, Screen::CanvasToPixel(point));
    Step();
  }

  void Lift(int finger = 0) {
    Input::Lift(finger);
    Step();
  }

  void Tap(Vec2 point) {
    Touch(point);
    Lift();
  }

  /// Leaves the finger down.
  void Drag(Vec2 from, Vec2 to, int frames) {
    for (int i = 0; i <= frames; ++i)
      Touch(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  }

  Handle<Node> canvas;
};

}  // namespace ink
