// Small components for the templates of effects and stages. No code refers to them.

#include "battle/InGameManager.h"
#include "battle/camera/CameraFxHandle.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Time.h"
#include "platform/effects/SpriteRenderer.h"
#include "platform/scene/Ease.h"
#include "platform/scene/Pool.h"
#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

/// Plays its node's `AudioSource` when it is spawned, unless the battle is mute, and goes back to the pool
/// after `lifeTime` or the clip, whichever is longer.
class AutoPlayAudio : public Component {
 public:
  void Load(TemplateReader& reader) override {
    reader.BindOwn(source);
    reader.Read("lifeTime", lifeTime);
  }

  void OnSpawned(Pool& pool) override {
    if (!InGameManager::I().isMute) source->Play();
    pool.Despawn(&GetNode(), std::max(lifeTime, source->clip.Length()));
  }

 private:
  Handle<AudioSource> source;
  float lifeTime = 0;
};

/// Drifts along `moveDirection` times `speed` each second.
class AutoMoveFX : public Component {
 public:
  void Load(TemplateReader& reader) override {
    reader.Require("moveDirection", moveDirection);
    reader.Require("speed", speed);
  }

 private:
  void Update() override {
    GetNode().SetWorldPosition(GetNode().WorldPosition() + moveDirection * speed * Time::Delta());
  }

  Vec2 moveDirection{0};
  float speed = 0;
};

/// Turns about its upright axis like a coin, which from the front is a changing width.
class Rotate : public Component {
  static constexpr float kDegreesPerSecond = 100;

  void OnStart() override { width_ = GetNode().Scale().x; }

  void Update() override {
    angle += kDegreesPerSecond * Time::Delta();
    GetNode().SetScale({width_ * std::cos(Radians(angle)), GetNode().Scale().y});
  }

  float angle = 0;
  float width_ = 1;
};

/// Scrolls its node's sprite sideways by the game's clock, at `scrollSpeed` tiles a second.
class ScrollTexture : public Component {
 public:
  void Load(TemplateReader& reader) override {
    reader.BindOwn(rend);
    reader.Read("scrollSpeed", scrollSpeed);
  }

 protected:
  Handle<SpriteRenderer> rend;
  float scrollSpeed = 0.5f;

 private:
  void Update() override {
    rend->textureOffset.x = static_cast<float>(std::fmod(Time::Now() * scrollSpeed, 1));
  }
};

/// The same at `speed`, from a fixed `offset`.
class Parallax : public ScrollTexture {
 public:
  void Load(TemplateReader& reader) override {
    reader.BindOwn(rend);
    reader.Read("speed", scrollSpeed);
    reader.Read("offset", rend->textureOffset);
  }
};

/// Slides its node's sprite from `startValueX` to `targetValueX`, in tiles, and likewise in y; an axis
/// without a target is left alone. It takes `time` seconds, after `delay`, eased by `curvesTime`.
class FXParticle : public Component {
 public:
  void Load(TemplateReader& reader) override {
    reader.BindOwn(_ren);
    reader.Read("startValueX", start_.x);
    reader.Read("startValueY", start_.y);
    isChangeValueX = reader.Read("targetValueX", target_.x);
    isChangeValueY = reader.Read("targetValueY", target_.y);
    reader.Read("time", time);
    reader.Read("delay", delay);
    reader.Read("curvesTime", curvesTime);
  }

 private:
  void OnEnable() override {
    elapsed_ = -delay;
    Show(0);
  }

  void Update() override {
    elapsed_ += Time::Delta();
    Show(time == 0 ? 0 : Clamp01(Evaluate(curvesTime, Clamp01(elapsed_ / time))));
  }

  void Show(float progress) const {
    const Vec2 offset = Lerp(start_, target_, progress);
    if (isChangeValueX) _ren->textureOffset.x = offset.x;
    if (isChangeValueY) _ren->textureOffset.y = offset.y;
  }

  Handle<SpriteRenderer> _ren;
  bool isChangeValueX = false;
  bool isChangeValueY = false;
  Vec2 start_{0};
  Vec2 target_{0};
  float time = 0;
  float delay = 0;
  Ease curvesTime = Ease::Linear;
  float elapsed_ = 0;
};

Vec2 RigPosition() { return CameraFxHandle::I().GetNode().Position(); }

/// Follows the camera sideways by `ratio`. With a `loopSpeed` its sprite also scrolls, by that many
/// hundredths of a tile for each unit that the camera moves.
class FollowCamera : public Component {
 public:
  void Load(TemplateReader& reader) override {
    reader.Require("ratio", ratio);
    if (reader.Read("loopSpeed", loopSpeed)) reader.BindOwn(ren);
  }

 private:
  void OnStart() override { oldCamPos = RigPosition(); }

  void LateUpdate() override {
    const Vec2 rig = RigPosition();
    GetNode().SetWorldPosition({rig.x * ratio, GetNode().WorldPosition().y});
    if (ren) ren->textureOffset.x += (rig.x - oldCamPos.x) * loopSpeed / 100;
    oldCamPos = rig;
  }

  float ratio = 0;
  float loopSpeed = 0;
  Handle<SpriteRenderer> ren;
  Vec2 oldCamPos{0};
};

/// Appears where the camera is. With `isAuto` it stays there, and with `isFloowSize` it grows with the view.
class TargetCamera : public Component {
 public:
  void Load(TemplateReader& reader) override {
    reader.Read("isAuto", isAuto);
    reader.Read("isFloowSize", isFloowSize);
    rootSize = GetNode().Scale();
  }

 private:
  void OnEnable() override { GetNode().SetWorldPosition(RigPosition()); }

  void LateUpdate() override {
    const CameraFxHandle& camera = CameraFxHandle::I();
    if (isAuto) GetNode().SetWorldPosition(RigPosition());
    if (isFloowSize) GetNode().SetScale(rootSize * camera.OrthographicSize() / camera.orthographicSizeMin);
  }

  bool isAuto = false;
  bool isFloowSize = false;
  Vec2 rootSize{1};
};

/// Takes the world rotation `eulerAngle` whenever it appears, once whoever spawned it has turned it.
class RotationZero : public Component {
 public:
  void Load(TemplateReader& reader) override { reader.Read("eulerAngle", eulerAngle); }

 private:
  void OnEnable() override { StartRoutine(Straighten()); }

  Routine Straighten() {
    co_await EndOfFrame();
    GetNode().SetWorldRotation(eulerAngle);
  }

  float eulerAngle = 0;
};

}  // namespace

INK_COMPONENT(AutoPlayAudio);
INK_COMPONENT(AutoMoveFX);
INK_COMPONENT(Rotate);
INK_COMPONENT(ScrollTexture);
INK_COMPONENT(Parallax);
INK_COMPONENT(FXParticle);
INK_COMPONENT(FollowCamera);
INK_COMPONENT(TargetCamera);
INK_COMPONENT(RotationZero);

}  // namespace ink
