#pragma once

#include "platform/scene/Component.h"

namespace ink {

/// Tells when the animator on its node has played one of the map's clips to the end.
class AnimationSelectMap : public Component {
 public:
  void AnimationMapComplete() { eventComplete.Raise(); }

  void Load(TemplateReader& reader) override;

  Event<> eventComplete;
};

}  // namespace ink
