#pragma once

#include "platform/base/Enum.h"

namespace ink {

/// For the pre-fight dialog, when a fight's result opens it. The menus open it without a record.
struct BoosterDialogParams {
  INK_MEMBER_ENUM(EType, WORLDMAP, REPLAY, NEXT);

  EType eType = EType::WORLDMAP;
  /// With NEXT: the chapter is over, so confirming is free and leads to the map.
  bool isBackToWorldMap = false;
  /// With REPLAY: the level and the chapter to play again.
  int PrevLevel = 0;
  int PrevMap = 0;
};

}  // namespace ink
