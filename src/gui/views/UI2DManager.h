#pragma once

#include "platform/base/Enum.h"
#include "platform/scene/SingletonMono.h"

namespace ink {

/// `None` is for a screen that brings a backdrop of its own.
INK_ENUM(UI2D, None = -1, MENU, ARCADE, VERSUS, SHOP, SELECTMODE);

/// The backdrops behind the menus: its node's children, in the order of `UI2D`.
class UI2DManager : public SingletonMono<UI2DManager> {
 public:
  void ShowUI(UI2D ui);

  /// Readies the pictures of a backdrop that is soon to be shown, a few in each frame that calls this, and
  /// keeps them meanwhile: see `Window::Foresee`. True once it is ready, or shown already.
  bool Foresee(UI2D ui) const;

  /// Restarts the flourish named "VS" of the shown backdrop, if it has one.
  void PlayVS() const;

 private:
  UI2D idUI = UI2D::None;
};

}  // namespace ink
