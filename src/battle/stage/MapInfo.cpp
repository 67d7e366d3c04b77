/*
 * Reads a stage's limits and binds its two starting nodes.
 */
#include "battle/stage/MapInfo.h"

#include "platform/scene/TemplateReader.h"

namespace ink {

INK_COMPONENT(MapInfo);

void MapInfo::Load(TemplateReader& reader) {
  reader.Require("left", left);
  reader.Require("right", right);
  reader.Require("sky", sky);
  reader.Require("ground", ground);
  // Equal limits fail too, as they leave no width or height; y grows upwards.
  if (left >= right || ground >= sky) reader.Fail("the stage's limits enclose nothing");
  reader.Bind("p1SpawmPoint", p1SpawmPoint);
  reader.Bind("p2SpawmPoint", p2SpawmPoint);
}

}  // namespace ink
