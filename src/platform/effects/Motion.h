#pragma once

#include "platform/effects/EffectClock.h"
#include "platform/scene/Component.h"

namespace ink {

/// Turns its node, and all below it, at `speed` degrees a second.
class Spin : public Component {
 public:
  float speed = 90;

  void Load(TemplateReader& reader) override;

 private:
  void OnEnable() override { clock_.Restart(GetNode()); }
  void Update() override;

  EffectClock clock_;
};

/// Swings something about its node to and fro, once a `period`. It works on top of whatever else moves the
/// node, and leaves it at rest when disabled.
class Oscillator : public Component {
 public:
  float period = 1;

  void Load(TemplateReader& reader) override;

 protected:
  /// Takes the node from one point of the swing (-1 to 1) to another.
  virtual void Swing(float from, float to) = 0;

 private:
  void OnEnable() override { clock_.Restart(GetNode()); }
  void OnDisable() override { Swing(std::exchange(swing_, 0), 0); }
  void Update() override;

  EffectClock clock_;
  float phase_ = 0;
  float swing_ = 0;
};

/// Moves by `amount` ("x y") to either side.
class Bob : public Oscillator {
 public:
  Vec2 amount{0, 4};

  void Load(TemplateReader& reader) override;

 private:
  void Swing(float from, float to) override;
};

/// Rocks by `amount` degrees to either side.
class Sway : public Oscillator {
 public:
  float amount = 5;

  void Load(TemplateReader& reader) override;

 private:
  void Swing(float from, float to) override;
};

/// Grows and shrinks by the share `amount` of its scale, and loses the share `fade` of its opacity when
/// smallest.
class Pulse : public Oscillator {
 public:
  Vec2 amount{0.06f};
  float fade = 0;

  void Load(TemplateReader& reader) override;

 private:
  void Swing(float from, float to) override;
};

}  // namespace ink
