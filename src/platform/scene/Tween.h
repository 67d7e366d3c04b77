#pragma once

#include <cstdint>
#include <functional>

#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/scene/Ease.h"

namespace ink {

class Component;
class Node;

/// Refers to a value that is moving over time:
///
///     Tween::Scale(card, Vec2(1), 0.3f).SetEase(Ease::OutBack).OnComplete([this] { Reveal(); });
///
/// A tween first moves in the next tween pass, eases with `OutQuad`, runs in scaled time and on an inactive
/// node too, and ends with its owner. The reference is a cheap value, and does nothing once the tween is
/// over.
class Tween {
 public:
  enum class Loop { Restart, Yoyo };
  static constexpr int kForever = -1;

  Tween() = default;

  /// Calls `apply` with a value that runs from `from` to `to`.
  static Tween Value(Component& owner, float from, float to, float seconds, std::function<void(float)> apply);

  /// These are owned by the node, and start from wherever it is when their delay ends.
  static Tween Move(Node& node, Vec2 to, float seconds);
  static Tween MoveWorld(Node& node, Vec2 to, float seconds);
  static Tween Scale(Node& node, Vec2 to, float seconds);
  static Tween Rotate(Node& node, float toDegrees, float seconds);
  static Tween Fade(Node& node, float toOpacity, float seconds);

  /// Ends the tweens of a node or component where they stand, without their completion callbacks.
  static void KillAll(const Object& owner);

  /// The same for a node, all below it, and their components.
  static void KillWithin(const Node& node);

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, Loop loop = Loop::Restart) const;
  Tween Unscaled() const;

  /// The callback lives as long as the tween's owner: what it captures must live as long.
  Tween OnComplete(Action callback) const;

  bool IsActive() const;
  void Kill() const;

  /// Jumps to the end, and runs the completion callback.
  void Complete() const;

  /// For the engine.
  static void UpdateAll();

 private:
  explicit Tween(std::uint64_t id) : id_(id) {}

  template <class T>
  static Tween Property(Node& node, T (Node::*get)() const, void (Node::*set)(T), T to, float seconds);

  std::uint64_t id_ = 0;
};

}  // namespace ink
