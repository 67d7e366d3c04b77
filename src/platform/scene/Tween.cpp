/*
 * Runs values from one state to another over time. A factory adds a `Motion` to one global list
 * and hands back its id, and the chained setters look the motion up by that id again. `UpdateAll`
 * advances the motions and then removes those that are over. An empty `owner` is the one sign that
 * a motion is over, so ending one at any moment needs no change to the list.
 */
#include "platform/scene/Tween.h"

#include <algorithm>
#include <optional>

#include "platform/base/Global.h"
#include "platform/base/Time.h"
#include "platform/scene/SceneTree.h"

namespace ink {
namespace {

struct Motion {
  std::uint64_t id = 0;
  Handle<const Object> owner;  ///< Empty once the motion is over.
  const Node* node = nullptr;  ///< The owner or its node; good while the owner is.
  std::function<void(float)> apply;
  Action onComplete;
  float seconds = 0;
  float elapsed = 0;  ///< Negative during the delay.
  int loops = 1;
  Ease ease = Ease::OutQuad;
  Tween::Loop loop = Tween::Loop::Restart;
  bool unscaled = false;

  // `lap` counts from 0, and under `Yoyo` the odd laps run backwards. The progress is flipped
  // before easing, so a quarter into lap 1 shows the ease at 0.75.
  void Show(float progress, int lap) {
    const bool backwards = loop == Tween::Loop::Yoyo && lap % 2 == 1;
    Guarded("Tween", [&] { apply(Evaluate(ease, backwards ? 1 - progress : progress)); });
  }

  void Finish() {
    // Emptied first, so that the motion already counts as over while the callbacks run: a `Kill`
    // or `Complete` from inside them finds nothing, and `Finish` cannot run twice.
    owner = nullptr;
    // Ends on the last lap: two `Yoyo` loops end on lap 1, backwards, at the start value.
    // `kForever` is raised to 1 and ends on lap 0, at the target.
    Show(1, std::max(loops, 1) - 1);
    if (onComplete) Guarded("Tween", onComplete);
  }

  void Advance() {
    elapsed += unscaled ? Time::UnscaledDelta() : Time::Delta();
    if (elapsed < 0) return;
    // An endless motion of zero length ends too, which keeps the division by `seconds` below from
    // dividing by zero.
    const bool ends = loops != Tween::kForever || seconds <= 0;
    if (ends && elapsed >= seconds * static_cast<float>(loops) - Time::kTolerance) return Finish();
    // With 0.5 seconds a lap, an elapsed time of 0.75 gives 1.5 laps: halfway through lap 1.
    const float laps = elapsed / seconds;
    Show(laps - std::floor(laps), static_cast<int>(laps));
    // Wraps after two laps rather than one, so that an odd lap stays odd for `Yoyo`, while
    // `elapsed` stays small enough to keep its precision.
    if (!ends) elapsed = std::fmod(elapsed, 2 * seconds);
  }
};

struct Motions {
  std::uint64_t Add(const Object& owner, const Node& node, float seconds, std::function<void(float)> apply) {
    all.push_back(std::make_unique<Motion>(Motion{
        .id = ++lastId, .owner = owner, .node = &node, .apply = std::move(apply), .seconds = seconds}));
    return lastId;
  }

  // In ascending order of id, which `FindLive` needs for its binary search. The pointers keep each
  // motion in place when a callback adds a tween and the vector grows.
  std::vector<std::unique_ptr<Motion>> all;
  // The first id given out is 1, so the 0 of a default `Tween` matches no motion.
  std::uint64_t lastId = 0;
};

// Also null for a motion that is over but not yet swept from the list.
Motion* FindLive(std::uint64_t id) {
  const auto& all = Global<Motions>().all;
  const auto found = std::ranges::lower_bound(all, id, {}, [](const auto& motion) { return motion->id; });
  return found != all.end() && (*found)->id == id && (*found)->owner ? found->get() : nullptr;
}

}  // namespace

Tween Tween::Value(Component& owner, float from, float to, float seconds, std::function<void(float)> apply) {
  // At exactly 1 the target itself is passed on, free of rounding in the interpolation.
  auto show = [from, to, apply = std::move(apply)](float t) { apply(t == 1 ? to : Lerp(from, to, t)); };
  return Tween(Global<Motions>().Add(owner, owner.GetNode(), seconds, std::move(show)));
}

template <class T>
Tween Tween::Property(Node& node, T (Node::*get)() const, void (Node::*set)(T), T to, float seconds) {
  // The start is read at the first call, which comes after any delay, and then kept for all laps.
  auto show = [&node, get, set, to, from = std::optional<T>()](float t) mutable {
    if (!from) from = (node.*get)();
    (node.*set)(t == 1 ? to : Lerp(*from, to, t));
  };
  return Tween(Global<Motions>().Add(node, node, seconds, show));
}

Tween Tween::Move(Node& node, Vec2 to, float seconds) {
  return Property(node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween Tween::MoveWorld(Node& node, Vec2 to, float seconds) {
  return Property(node, &Node::WorldPosition, &Node::SetWorldPosition, to, seconds);
}

Tween Tween::Scale(Node& node, Vec2 to, float seconds) {
  return Property<Vec2>(node, &Node::Scale, &Node::SetScale, to, seconds);
}

Tween Tween::Rotate(Node& node, float toDegrees, float seconds) {
  return Property(node, &Node::Rotation, &Node::SetRotation, toDegrees, seconds);
}

Tween Tween::Fade(Node& node, float toOpacity, float seconds) {
  return Property(node, &Node::Opacity, &Node::SetOpacity, toOpacity, seconds);
}

void Tween::KillAll(const Object& owner) {
  for (const auto& motion : Global<Motions>().all) {
    // Compares the owner itself: the tweens that a component started with `Value` belong to the
    // component, and go on when its node is given here.
    if (motion->owner == &owner) motion->owner = nullptr;
  }
}

void Tween::KillWithin(const Node& node) {
  for (const auto& motion : Global<Motions>().all) {
    if (motion->owner && motion->node->IsWithin(node)) motion->owner = nullptr;
  }
}

Tween Tween::SetEase(Ease ease) const {
  if (Motion* motion = FindLive(id_)) motion->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  // Overwrites the time already run, so on a moving tween this waits and then starts again from
  // the first lap.
  if (Motion* motion = FindLive(id_)) motion->elapsed = -seconds;
  return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
  if (Motion* motion = FindLive(id_)) {
    motion->loops = count;
    motion->loop = loop;
  }
  return *this;
}

Tween Tween::Unscaled() const {
  if (Motion* motion = FindLive(id_)) motion->unscaled = true;
  return *this;
}

Tween Tween::OnComplete(Action callback) const {
  if (Motion* motion = FindLive(id_)) motion->onComplete = std::move(callback);
  return *this;
}

bool Tween::IsActive() const { return FindLive(id_) != nullptr; }

void Tween::Kill() const {
  if (Motion* motion = FindLive(id_)) motion->owner = nullptr;
}

void Tween::Complete() const {
  if (Motion* motion = FindLive(id_)) motion->Finish();
}

void Tween::UpdateAll() {
  auto& all = Global<Motions>().all;
  const SceneTree& tree = Global<SceneTree>();
  // The count is taken beforehand, so tweens added by callbacks wait for the next pass. Indices
  // stay good when the vector grows, where iterators would not.
  for (size_t i = 0, count = all.size(); i < count; ++i) {
    Motion& motion = *all[i];
    // The owner is checked first, because `node` may dangle without it. A frozen node's motion
    // keeps its elapsed time, delay included.
    if (motion.owner && !tree.IsFrozen(*motion.node)) motion.Advance();
  }
  // Sweeping only after the loop keeps its indices right, and `erase_if` keeps the order of ids.
  std::erase_if(all, [](const auto& motion) { return !motion->owner; });
}

}  // namespace ink
