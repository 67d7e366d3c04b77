#pragma once

#include "fight/arena/Arena.h"
#include "platform/scene/SingletonMono.h"

namespace ink {

class Camera;
class CameraShake;

/// The rig that carries the battle's camera. It frames both fighters, zooms out as they part, keeps to the
/// stage, and closes in on one of them for a special move or a knock-out. Sizes are half the view's height
/// in world units and smoothing times are seconds; all are attributes.
class CameraFxHandle : public SingletonMono<CameraFxHandle>, public FightCamera {
 public:
  /// Where a rig at `rig`, with a view reaching `half` each way, aims to show `a`, and `b` if it can.
  static Vec2 TargetPoint(Vec2 a, Vec2 b, Vec2 rig, Vec2 half, const MapBounds& map);

  /// The player's and the computer's fighter.
  void SetP(Node& p1, Node& p2);
  float OrthographicSize() const;

  Rect ShownRect() const override;
  void ShakeNormal() override;
  void ShakeShort() override;
  void ShowP1(float orthographicSize) override;
  void ShowP2(float orthographicSize) override;
  void ResetShow() override;
  void Flash() override;

  void Load(TemplateReader& reader) override;

  /// While the fight is not on, and when focusing.
  float orthographicSizeStart = 0;
  /// With the fighters `minCamWidth` apart or less, and `maxCamWidth` or more.
  float orthographicSizeMin = 0;
  float orthographicSizeMax = 0;

 private:
  enum class Focus { Both, Player, Computer };

  void LateUpdate() override;
  void FocusOn(Focus focus, float orthographicSize);
  /// The two points to frame.
  std::pair<Vec2, Vec2> Subjects() const;
  float TargetSize() const;
  Vec2 TargetPosition() const;

  float smoothChangeSize = 0;
  float smoothShowP1 = 0;
  float smoothMove = 0;
  float smoothMoveP1 = 0;
  float minCamWidth = 180;
  float maxCamWidth = 400;
  Handle<Camera> mainCamera;
  Handle<CameraShake> shake;
  Handle<Node> playerP1;
  Handle<Node> npcP2;

  Focus focus_ = Focus::Both;
  float workingMin_ = 0;
  float zoomSize_ = 0;
  float sizeVelocity_ = 0;
  Vec2 velocity_{0};
};

}  // namespace ink
