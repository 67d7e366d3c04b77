/*
 * Steers the camera rig after one or both fighters. `ShowP1`, `ShowP2` and `ResetShow` only choose
 * a focus and a zoom; `LateUpdate` then eases the size and the position towards targets that it
 * works out afresh each frame. Both targets start from `Subjects`, so a focus on one fighter goes
 * through the same formulas as the view of two. `SetP` must come first, as no frame moves the
 * camera without both fighters.
 */
#include "battle/camera/CameraFxHandle.h"

#include "battle/InGameManager.h"
#include "battle/camera/CameraShake.h"
#include "core/match/PlayState.h"
#include "platform/base/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

/// How far the view may reach beyond the stage.
constexpr float kStageMargin = 20;
/// How far inside the view the first subject stays while the second is out of it.
constexpr Vec2 kSubjectInset{5, 20};
constexpr float kTutorialWidening = 1.2f;

/// One frame of a critically damped spring, which arrives in about `smoothTime`.
template <class T>
T SmoothDamp(T current, T target, T& velocity, float smoothTime) {
  // The spring is solved exactly, so towards a fixed target the frame rate does not change the
  // path. `smoothTime` must not be 0. From offset 10 at rest, with `smoothTime` 0.5 and a frame of
  // 0.1 s, the rate is 4, the drift 4 and the decay 0.67, which leaves an offset of about 9.4.
  const float rate = 2 / smoothTime;
  const float decay = std::exp(-rate * Time::Delta());
  const T offset = current - target;
  const T drift = (velocity + offset * rate) * Time::Delta();
  velocity = (velocity - drift * rate) * decay;
  return target + (offset + drift) * decay;
}

// Works on one axis. While `b` is in the present view the aim is the middle; otherwise `a` is held
// `inset` inside the edge nearer to `b`'s opposite side. With `a` 100, `b` -200, `rig` 0, `half`
// 100 and `inset` 5 the aim is 5, so the view ends at 105.
float AimBetween(float a, float b, float rig, float half, float inset) {
  if (std::abs(b - rig) <= half) return (a + b) / 2;
  return a > b ? a - half + inset : a + half - inset;
}

/// In a stage too small for the view, the upper limit wins.
float KeepWithin(float aim, float half, float low, float high) {
  // Limits the view's edges, not its centre: a stage from -300 to 300 with `half` 100 keeps the
  // aim between -220 and 220.
  return std::min(std::max(aim, low - kStageMargin + half), high + kStageMargin - half);
}

}  // namespace

INK_COMPONENT(CameraFxHandle);

void CameraFxHandle::Load(TemplateReader& reader) {
  reader.Require("orthographicSizeStart", orthographicSizeStart);
  reader.Require("orthographicSizeMin", orthographicSizeMin);
  reader.Require("orthographicSizeMax", orthographicSizeMax);
  reader.Require("smoothChangeSize", smoothChangeSize);
  reader.Require("smoothShowP1", smoothShowP1);
  reader.Require("smoothMove", smoothMove);
  reader.Require("smoothMoveP1", smoothMoveP1);
  reader.Read("minCamWidth", minCamWidth);
  reader.Read("maxCamWidth", maxCamWidth);
  reader.Bind("mainCamera", mainCamera);
  // The shake moves the camera's node and `LateUpdate` the rig's, so that neither overwrites the
  // other's position.
  shake = mainCamera->GetNode().Add<CameraShake>();
  reader.Read("maxShakeAmount", shake->maxShakeAmount);
}

void CameraFxHandle::SetP(Node& p1, Node& p2) {
  playerP1 = p1;
  npcP2 = p2;
  ResetShow();
  if (PlayState::I().isTutorial) orthographicSizeMin *= kTutorialWidening;
}

void CameraFxHandle::ResetShow() {
  // A pause holds the time scale at 0, and setting 1 here would let the fight run on behind it.
  if (!InGameManager::I().pause) Time::SetScale(1);
  workingMin_ = orthographicSizeMin;
  FocusOn(Focus::Both, orthographicSizeStart);
}

void CameraFxHandle::ShowP1(float orthographicSize) { FocusOn(Focus::Player, orthographicSize); }
void CameraFxHandle::ShowP2(float orthographicSize) { FocusOn(Focus::Computer, orthographicSize); }

void CameraFxHandle::FocusOn(Focus focus, float orthographicSize) {
  focus_ = focus;
  // A size of 0 or less changes the focus and keeps the last zoom.
  if (orthographicSize > 0) zoomSize_ = orthographicSize;
}

void CameraFxHandle::ShakeNormal() { shake->Shake(); }
void CameraFxHandle::ShakeShort() { shake->ShakeShort(); }
// Jumps to the target in one step, without the smoothing; the size still eases.
void CameraFxHandle::Flash() { GetNode().SetPosition(TargetPosition()); }
float CameraFxHandle::OrthographicSize() const { return mainCamera->orthographicSize; }

Rect CameraFxHandle::ShownRect() const {
  return Rect::FromCenter(GetNode().Position(), mainCamera->HalfExtents() * 2.0f);
}

void CameraFxHandle::LateUpdate() {
  if (!playerP1 || !npcP2 || !InGameManager::I().hideLoading) return;
  const bool isOnPlayer = focus_ == Focus::Player;
  // Taken before the size changes, so the position is aimed with the view as the last frame left
  // it.
  const Vec2 target = TargetPosition();
  float& size = mainCamera->orthographicSize;
  size = SmoothDamp(size, TargetSize(), sizeVelocity_, isOnPlayer ? smoothShowP1 : smoothChangeSize);
  Node& rig = GetNode();
  rig.SetPosition(SmoothDamp(rig.Position(), target, velocity_, isOnPlayer ? smoothMoveP1 : smoothMove));
}

// A focus on one fighter returns the same point twice, which makes the distance 0 and the middle
// that fighter.
std::pair<Vec2, Vec2> CameraFxHandle::Subjects() const {
  return {(focus_ == Focus::Computer ? npcP2 : playerP1)->Position(),
          (focus_ == Focus::Player ? playerP1 : npcP2)->Position()};
}

float CameraFxHandle::TargetSize() const {
  const auto [a, b] = Subjects();
  const float span = maxCamWidth - minCamWidth;
  // With the default widths of 180 and 400, fighters 290 apart give 0.5, halfway to the largest
  // size. Equal widths would divide by 0, so they give 0.
  const float apart = span == 0 ? 0 : Clamp01((std::abs(a.x - b.x) - minCamWidth) / span);
  const bool isClose = focus_ == Focus::Player || !InGameManager::I().isFighting;
  return Lerp(isClose ? zoomSize_ : workingMin_, orthographicSizeMax, apart);
}

Vec2 CameraFxHandle::TargetPosition() const {
  const auto [a, b] = Subjects();
  return TargetPoint(a, b, GetNode().Position(), mainCamera->HalfExtents(), InGameManager::I().Bounds());
}

Vec2 CameraFxHandle::TargetPoint(Vec2 a, Vec2 b, Vec2 rig, Vec2 half, const MapBounds& map) {
  return {KeepWithin(AimBetween(a.x, b.x, rig.x, half.x, kSubjectInset.x), half.x, map.left, map.right),
          KeepWithin(AimBetween(a.y, b.y, rig.y, half.y, kSubjectInset.y), half.y, map.ground, map.sky)};
}

}  // namespace ink
