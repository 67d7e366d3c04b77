#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Color.h"
#include "platform/base/Enum.h"

namespace ink {

struct SkeletonData;

/// Which table an id counts in: the heroes', or the computer's fighters'.
INK_ENUM(FighterKind, Hero, Computer);

/// How the fighters look and move. Each has a look file that dresses the one shared rig; see
/// docs/fighters.md. A figure faces +x, is about 50 units tall and has its origin on the ground
/// between its feet. Looks are loaded at first use and kept; a missing or faulty one throws
/// `ContentError`.
namespace FighterLooks {

inline constexpr std::string_view kFirstSkin = "1";

/// "characters/DataAssets/Players/<id>" or "characters/DataAssets/Enemys/<id>".
std::string PathOf(FighterKind kind, int id);
/// Ready for `SkeletonAnimation::SetData`.
std::shared_ptr<const SkeletonData> Get(FighterKind kind, int id);
/// The colour of the fighter's rim, for effects and frames that should match it.
Color ColorOf(FighterKind kind, int id);
/// The skin worn after `rankUps` rank-ups: "1" to "4".
std::string SkinOfRank(int rankUps);

}  // namespace FighterLooks

}  // namespace ink
