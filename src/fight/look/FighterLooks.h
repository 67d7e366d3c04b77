#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Color.h"
#include "platform/base/Enum.h"

namespace ink {

class TemplateReader;
struct SkeletonData;

/// Which table an id counts in: the heroes', or the computer's fighters'.
INK_ENUM(FighterKind, Hero, Computer);

/// How the fighters look and move. Each has a look file that dresses the one shared rig; see
/// docs/fighters.md. A figure faces +x, is about 50 units tall and has its origin on the ground
/// between its feet. Looks are loaded at first use and kept; a missing or faulty one throws
/// `ContentError`.
namespace FighterLooks {

inline constexpr std::string_view kFirstSkin = "1";
inline constexpr int kSkinCount = 4;
/// The overlay that turns a fighter into a flat shadow.
inline constexpr Color kSilhouette = Color::Rgb(0x171329);

/// A fighter as a template names it, by `hero` or `computer`, and `skin`.
struct Choice {
  FighterKind kind = FighterKind::Hero;
  int id = 0;
  std::string skin{kFirstSkin};
};

/// "characters/DataAssets/Players/<id>" or "characters/DataAssets/Enemys/<id>".
std::string PathOf(FighterKind kind, int id);
/// How many looks there are; their ids count from 0.
int Count(FighterKind kind);
/// Ready for `SkeletonAnimation::SetData`.
std::shared_ptr<const SkeletonData> Get(FighterKind kind, int id);
/// The colour of the fighter's rim, for effects and frames that should match it.
Color ColorOf(FighterKind kind, int id);
/// Empty when the element names no fighter.
std::optional<Choice> ReadChoice(TemplateReader& reader);

}  // namespace FighterLooks

}  // namespace ink
