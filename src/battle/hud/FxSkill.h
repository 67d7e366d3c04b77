#pragma once

#include <vector>

#include "platform/base/Color.h"
#include "platform/scene/Component.h"

namespace ink {

class Animator;
class FighterBadge;
class TintGroup;

/// The banner that announces a special move: it sweeps in from the performer's side, in that side's colour.
/// Attributes: `playerColor`, `computerColor`.
class HighLightSkill : public Component {
 public:
  void OnShowFx(bool isPlayer, int charId);

  void Load(TemplateReader& reader) override;

 private:
  Handle<Animator> animator_;
  Handle<FighterBadge> badge_;
  std::vector<Handle<TintGroup>> tints_;
  /// Mirrored for the computer's side. The name is inside the first, and so reads forwards again.
  std::vector<Handle<Node>> mirrored_;
  Color playerColor_;
  Color computerColor_;
};

/// Dims the stage behind the fighters for as long as a special move lasts.
class FxSkill : public Component {
 public:
  void OnShow(bool isPlayer, int charId);

  void Load(TemplateReader& reader) override;

 private:
  Handle<HighLightSkill> hlSkill;
};

}  // namespace ink
