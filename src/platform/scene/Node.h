#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Handle.h"
#include "platform/base/Math.h"

namespace ink {

class Component;

/// What a template's button calls: it is given the button's `arg` text.
using NamedHandler = std::function<void(std::string_view arg)>;

/// One object of the scene tree: a place, a rectangle, and the components that give it behaviour.
///
/// The same type serves the world and the interface. A node's position is measured from its anchor in the
/// parent's rectangle; world nodes have no size, so there it is simply the offset from the parent.
/// The tree owns its nodes. A reference is good until the end of the frame; keep a `Handle` for longer.
class Node final : public Object {
 public:
  /// A new active node, under `parent` or at the top of the current scene.
  static Node& Create(std::string name, Node* parent = nullptr);

  ~Node() override;

  /// Destroys this node and all below it, at the end of the frame.
  void Destroy();
  void DestroyChildren();

  /// Moves the node to the top of the tree and lets it outlive scene loads.
  void KeepAcrossScenes();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  /// The names from the top of the tree down, between slashes.
  std::string Path() const;

  std::string tag;
  int layer = 0;  ///< 0 to 31: the bit that physics queries test against their mask.

  // --- Activity

  bool ActiveSelf() const { return activeSelf_; }

  /// True when this node and all above it are active.
  bool IsActive() const { return active_; }

  /// Components hear of the change before this returns.
  void SetActive(bool active);

  // --- Tree

  /// Empty at the top of a scene.
  Node* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }

  /// Becomes the last child of `parent`, or of the scene. `keepWorld` keeps its place and size on screen.
  void SetParent(Node* parent, bool keepWorld = false);

  std::span<const std::unique_ptr<Node>> Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *children_.at(static_cast<size_t>(index)); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  /// True for `ancestor` itself and everything below it.
  bool IsWithin(const Node& ancestor) const;

  /// The shallowest descendant with this name. "a/b" looks for a, then for b below it.
  Node* Find(std::string_view path) const;

  // --- Place

  Vec2 Position() const { return position_; }
  float Rotation() const { return rotation_; }
  Vec2 Scale() const { return scale_; }
  void SetPosition(Vec2 position) { Change(position_, position); }
  void SetRotation(float degrees) { Change(rotation_, degrees); }
  void SetScale(Vec2 scale) { Change(scale_, scale); }
  void SetScale(float scale) { SetScale(Vec2(scale)); }

  /// From this node's space to its parent's, and to the world's (or its canvas's).
  Affine LocalTransform() const;
  const Affine& WorldTransform() const;

  Vec2 WorldPosition() const { return WorldTransform().origin; }
  void SetWorldPosition(Vec2 position);

  /// The sum of the rotations down to this node, each reversed under a mirrored parent. The node's own
  /// scale does not count, so mirroring a node does not turn it.
  float WorldRotation() const;
  void SetWorldRotation(float degrees);
  Vec2 WorldScale() const;
  Vec2 Right() const { return Direction(WorldRotation()); }
  Vec2 Up() const { return Perpendicular(Right()); }
  void SetRight(Vec2 direction) { SetWorldRotation(AngleOf(direction)); }

  // --- Rectangle

  /// Fractions of the parent's rectangle. When the two differ, the node stretches with its parent.
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchors(Vec2 min, Vec2 max);

  /// Where the node's origin lies in its own rectangle, as fractions.
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot) { Change(pivot_, pivot); }

  /// The size beyond what the anchors span.
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 delta) { Change(sizeDelta_, delta); }

  Vec2 Size() const;
  void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }

  /// The rectangle in the node's own space, and the upright box around it in the world's.
  Rect LocalRect() const;
  Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }

  /// Fades this node and all below it.
  float Opacity() const { return opacity_; }
  void SetOpacity(float opacity) { opacity_ = opacity; }
  float WorldOpacity() const;

  // --- Components

  /// On an active node the component is created and enabled before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component& Attach(std::unique_ptr<Component> component);

  std::span<const std::unique_ptr<Component>> Components() const { return components_; }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  /// On this node or the nearest one above it.
  template <class T>
  T* GetInParents() const {
    for (const Node* node = this; node; node = node->parent_) {
      if (T* match = node->Get<T>()) return match;
    }
    return nullptr;
  }

  /// On this node or the first below it, depth first, active or not.
  template <class T>
  T* GetInChildren() const {
    if (T* match = Get<T>()) return match;
    for (const auto& child : children_) {
      if (T* match = child->GetInChildren<T>()) return match;
    }
    return nullptr;
  }

  /// Calls `visit(T&)` for every `T` on this node and below, in tree order. It must not change the tree.
  template <class T, class F>
  void ForEachInChildren(F&& visit) const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) visit(*match);
    }
    for (const auto& child : children_) child->ForEachInChildren<T>(visit);
  }

  // --- Handlers, by which the buttons of a template reach its code

  void AddHandler(std::string name, NamedHandler handler);

  /// The handler of that name on this node or the nearest one above it; empty if there is none.
  NamedHandler FindHandler(std::string_view name) const;

 private:
  friend class SceneTree;

  explicit Node(std::string name);

  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = value;
    Invalidate();
  }

  void Invalidate();
  void Refresh() const;
  Vec2 AnchorSpan() const;
  Vec2 AnchorPoint() const;
  bool IsMirrored() const;
  void RefreshActivity();
  void MarkActivity(std::vector<Component*>& affected);
  std::unique_ptr<Node> Detach();

  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::pair<std::string, NamedHandler>> handlers_;

  Vec2 position_{0};
  Vec2 scale_{1};
  Vec2 anchorMin_{0.5f};
  Vec2 anchorMax_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 sizeDelta_{0};
  float rotation_ = 0;
  float opacity_ = 1;

  // Derived from the fields above and from the parent's. Everything below a stale node is stale too.
  mutable Affine world_;
  mutable Vec2 size_{0};
  mutable bool stale_ = true;

  bool activeSelf_ = true;
  bool active_ = true;
  bool kept_ = false;
};

}  // namespace ink
