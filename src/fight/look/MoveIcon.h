#pragma once

#include <string_view>

#include "platform/render/Sprite.h"

namespace ink {

/// The round icon of a special move, by the name in its hero's row; a plain one for a move that has none.
inline const Sprite& MoveIcon(std::string_view name) {
  const Sprite* own = Sprites::Find(name);
  return own ? *own : Sprites::Get("hud/move");
}

}  // namespace ink
