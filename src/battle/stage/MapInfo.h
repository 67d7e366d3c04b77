#pragma once

#include "fight/arena/Arena.h"
#include "platform/scene/Component.h"

namespace ink {

/// The root of a stage: its limits (attributes `left`, `right`, `sky` and `ground`) and the nodes where the
/// player's and the computer's fighters start.
class MapInfo : public Component, public MapBounds {
 public:
  Handle<Node> p1SpawmPoint;
  Handle<Node> p2SpawmPoint;

  void Load(TemplateReader& reader) override;
};

}  // namespace ink
