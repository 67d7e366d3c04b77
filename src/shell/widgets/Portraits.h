/*
 * Puts a fighter on a portrait as hero or computer, using kFirstSkin when no skin is named, and as
 * a silhouette when locked.
 */
#pragma once

#include "core/heroes/FighterPortrait.h"
#include "fight/look/Portrait.h"

namespace ink {

inline void ShowPortrait(Portrait& portrait, const FighterPortrait& whose) {
  portrait.Show(whose.isHero ? FighterKind::Hero : FighterKind::Computer, whose.id,
                whose.skin.empty() ? FighterLooks::kFirstSkin : whose.skin);
  portrait.silhouette = whose.isLocked;
}

}  // namespace ink
