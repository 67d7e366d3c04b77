#pragma once

#include "platform/scene/Component.h"

namespace ink {

/// Shows a stage's living scenery behind a screen. Its node stands on the back edge of the floor.
class StageBackdrop : public Component {
 public:
  void ShowChapter(int chapter);

 private:
  int stage_ = -1;
};

}  // namespace ink
