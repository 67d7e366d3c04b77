#pragma once

#include "platform/scene/Component.h"

namespace ink {

class Animator;
class ParticleSystem;

/// The burst of light over a hero who has grown stronger. Template: "ui/heroes/parts/Fx", placed at the
/// hero's feet.
class HeroFx : public Component {
 public:
  void PlayLevelUp() const;
  /// A longer one that gathers first, for an unlock or a rank-up.
  void PlayRankUp() const;

  /// The light is at its brightest: the moment to change the hero.
  Event<> onPeak;
  Event<> onEnd;

  void Load(TemplateReader& reader) override;

 private:
  void OnCreate() override;

  Handle<Animator> animator_;
  Handle<ParticleSystem> gather_;
  Handle<ParticleSystem> burst_;
};

}  // namespace ink
