/*
 * Finds a skin by its exact name and returns a reference into `skins`, valid only while that
 * vector is unchanged.
 */
#include "platform/skeleton/SkeletonData.h"

#include "platform/base/Assets.h"

namespace ink {

const Skin& SkeletonData::GetSkin(std::string_view skinName) const {
  const auto found = std::ranges::find(skins, skinName, &Skin::name);
  if (found == skins.end()) throw ContentError(name + " has no skin \"" + std::string(skinName) + '"');
  return *found;
}

}  // namespace ink
