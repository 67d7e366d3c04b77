#pragma once

#include "platform/base/Enum.h"

namespace ink {

/// For the shop dialog.
struct PopupIapParams {
  INK_MEMBER_ENUM(TypePopup, PACKS, GEMS, COINS, CHEST, FRAGMENT);

  TypePopup targetPanel = TypePopup::PACKS;
};

}  // namespace ink
