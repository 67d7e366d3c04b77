#pragma once

#include <vector>

#include "fight/arena/FighterHud.h"
#include "platform/scene/Component.h"

namespace ink {

class Animator;
class CharHub;
class FighterBadge;
class SlantBar;
class Text;

/// One side of the HUD: who is in play, health with a trail that drains after it, ki, the reserves, and the
/// count of the hits that this side is taking. Attributes: `isShowHit`, `hitTimer`.
class Hub : public Component, public FighterHud {
 public:
  void SetAvatar(int charId, bool isHero) override;
  void SetHp(float hp) override;
  void SetKi(float ki, float maxKi) override;
  void ShowHit() override;
  std::span<ReserveButton* const> ReserveButtons() override { return buttons_; }

  void Load(TemplateReader& reader) override;

  std::vector<Handle<CharHub>> charHubs;
  Handle<SlantBar> IMG_HP;
  Handle<SlantBar> IMG_DELAYHP;
  int hitCount = 0;

 private:
  void Update() override;

  Handle<FighterBadge> IMG_AVATAR;
  Handle<Text> TXT_KI;
  Handle<SlantBar> IMG_KI;
  bool isShowHit = true;
  /// The longest gap between two hits of one combo.
  float hitTimer = 0.5f;
  Handle<Animator> animationHit;
  /// What is left of the hold before the trail drains.
  float mLastTime = 0;
  double lastHitTime = 0;
  bool isPlayer = false;

  Handle<Text> hits_;
  Handle<Animator> flinch_;
  /// Pulses over the health bar while it is nearly empty.
  Handle<SlantBar> danger_;
  /// The `charHubs`, which are below this node and so live as long.
  std::vector<ReserveButton*> buttons_;
};

}  // namespace ink
