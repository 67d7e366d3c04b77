#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace ink {

/// Owns every node, and walks the running components through a frame. For the engine and the scene runtime;
/// the game goes through `Scenes`.
class SceneTree {
 public:
  SceneTree();

  Node& Root() const { return *root_; }

  void StartComponents();
  void UpdateComponents();
  void LateUpdateComponents();

  /// Carries out this frame's `Node::Destroy` calls.
  void DestroyDoomed();
  bool IsDoomed(const Node& node) const { return std::ranges::count(doomed_, &node, &Handle<Node>::Get) > 0; }

  /// Destroys the top-level nodes now, sparing the kept ones unless `keptToo`.
  void Clear(bool keptToo);

  /// Moves the children of an inactive node to the top and activates them as one, so that each can find
  /// the others while it is being created.
  void AdoptChildren(Node& holder);

  /// While `exception` is set, nothing outside it is updated.
  void Freeze(Node* exception) { frozenExcept_ = exception; }
  bool IsFrozen() const { return frozenExcept_ != nullptr; }
  bool IsFrozen(const Node& node) const { return frozenExcept_ && !node.IsWithin(*frozenExcept_); }

 private:
  friend class Component;
  friend class Node;

  void Enlist(Component& component);
  void ReconcileFrom(size_t first);
  void DestroyNow(const std::vector<Handle<Node>>& nodes);

  std::unique_ptr<Node> root_;
  std::vector<Handle<Component>> running_;
  std::vector<Handle<Node>> doomed_;
  /// A stack: a component that is told of a change may cause another.
  std::vector<Component*> affected_;
  Handle<Node> frozenExcept_;
  bool hasUnstarted_ = false;
};

}  // namespace ink
