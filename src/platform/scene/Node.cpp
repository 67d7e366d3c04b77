/*
 * Keeps the scene tree: ownership, activity, placement and the lookups that walk it. Each node is
 * owned by its parent's `children_`, while `parent_` points back without owning. Setters mark a
 * subtree stale, and the first read of a size or world transform recomputes it, parents first.
 * Changes of activity are gathered in a list held by the SceneTree, which is then told to
 * reconcile the components. The methods that use `parent_` unchecked, such as SetParent and
 * SetWorldPosition, must not be called on the root.
 */
#include "platform/scene/Node.h"

#include <algorithm>

#include "platform/base/Global.h"
#include "platform/scene/SceneTree.h"

namespace ink {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

Node& Node::Create(std::string name, Node* parent) {
  Node& above = parent ? *parent : Global<SceneTree>().Root();
  Node& node = *above.children_.emplace_back(new Node(std::move(name)));
  node.parent_ = &above;
  // The new node is active itself, so its effective state is simply that of its parent.
  node.active_ = above.active_;
  return node;
}

// Only queues the node. `children_` stays unchanged, which lets DestroyChildren loop over it while
// calling this.
void Node::Destroy() { Global<SceneTree>().doomed_.emplace_back(this); }

void Node::DestroyChildren() {
  for (const auto& child : children_) child->Destroy();
}

void Node::KeepAcrossScenes() {
  if (Parent()) SetParent(nullptr, /*keepWorld=*/true);
  kept_ = true;
}

// Parent() is null just below the root, so the root's name never appears in a path.
std::string Node::Path() const { return Parent() ? parent_->Path() + '/' + name_ : name_; }

void Node::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) RefreshActivity();
}

void Node::RefreshActivity() {
  SceneTree& tree = Global<SceneTree>();
  // The list is shared, so the starting index tells the tree which entries this change added.
  const size_t first = tree.affected_.size();
  MarkActivity(tree.affected_);
  tree.ReconcileFrom(first);
}

// Children come first, so that a component finds the nodes it works with ready.
void Node::MarkActivity(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && parent_->active_;
  // A node whose effective state stays the same cannot alter its descendants' state, so the walk
  // stops here.
  if (std::exchange(active_, active) == active) return;
  for (const auto& child : children_) child->MarkActivity(affected);
  for (const auto& component : components_) {
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
}

// Moves the pointer out before erasing its slot, since erasing a filled slot would destroy the
// node. `parent_` still names the old parent afterwards; SetSiblingIndex depends on that, and
// SetParent overwrites it.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  return self;
}

void Node::SetParent(Node* parent, bool keepWorld) {
  Node& above = parent ? *parent : Global<SceneTree>().Root();
  // Checked before anything is changed, so a refused move leaves the tree as it was.
  if (above.IsWithin(*this)) throw std::logic_error(Path() + " cannot go below itself");
  // These derive from the old parent, so they must be read before the node moves.
  const Vec2 position = WorldPosition(), scale = WorldScale(), size = Size();
  const float rotation = WorldRotation();

  std::unique_ptr<Node> self = Detach();
  above.children_.push_back(std::move(self));
  parent_ = &above;
  Invalidate();
  if (keepWorld) {
    const Vec2 outer = above.WorldScale();
    // A world scale of 2 under a parent of world scale 4 becomes a local 0.5. If either axis of
    // the parent is zero there is nothing to divide by, and the local scale stays.
    if (outer.x != 0 && outer.y != 0) SetScale(scale / outer);
    SetSize(size);
    SetWorldRotation(rotation);
    SetWorldPosition(position);
  }
  // The new parent may differ in activity from the old one.
  RefreshActivity();
}

int Node::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  std::unique_ptr<Node> self = Detach();
  auto& siblings = parent_->children_;
  // The node is already out of the list, so `index` is its final place. With four children,
  // SetAsLastSibling passes 4, which is clamped to 3, the end of the remaining three.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

void Node::SetAsLastSibling() { SetSiblingIndex(parent_->ChildCount()); }

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  // Breadth first, which makes the match the shallowest. The loop goes by index because the queue
  // grows under it.
  std::vector<const Node*> queue{this};
  for (size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->children_) {
      if (child->name_ == name) {
        // The first match for the leading name is final: if "b" is not below it, "a/b" yields null
        // even when another "a" has one.
        return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
      }
      if (!child->children_.empty()) queue.push_back(child.get());
    }
  }
  return nullptr;
}

void Node::Invalidate() {
  // Everything below a stale node is already stale, so stopping here keeps repeated changes cheap.
  if (std::exchange(stale_, true)) return;
  for (const auto& child : children_) child->Invalidate();
}

void Node::Refresh() const {
  if (!stale_) return;
  // AnchorSpan asks the parent for its size, which refreshes the parent first. Thus no node
  // becomes fresh under a stale one, as Invalidate requires.
  size_ = AnchorSpan() + sizeDelta_;
  if (parent_) world_ = parent_->WorldTransform() * LocalTransform();
  stale_ = false;
}

Vec2 Node::AnchorSpan() const { return parent_ ? parent_->Size() * (anchorMax_ - anchorMin_) : Vec2(0); }

// The pivot picks a point between the anchors, measured from the parent's own pivot. With both
// anchors at 1, a parent 200 wide with pivot 0.5 gives 200 * (1 - 0.5) = 100.
Vec2 Node::AnchorPoint() const {
  if (!parent_) return Vec2(0);
  return parent_->Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent_->pivot_);
}

Affine Node::LocalTransform() const { return Affine::From(AnchorPoint() + position_, rotation_, scale_); }

const Affine& Node::WorldTransform() const {
  Refresh();
  return world_;
}

void Node::SetWorldPosition(Vec2 position) {
  // Undoes what LocalTransform adds: the point goes into the parent's space, then loses the anchor
  // offset.
  SetPosition(parent_->WorldTransform().Inverse().Apply(position) - AnchorPoint());
}

// Mirrored axes cancel in pairs along the chain, so flipping both x and y does not count.
bool Node::IsMirrored() const { return WorldTransform().Determinant() < 0; }

float Node::WorldRotation() const {
  if (!parent_) return 0;
  return parent_->WorldRotation() + (parent_->IsMirrored() ? -rotation_ : rotation_);
}

void Node::SetWorldRotation(float degrees) {
  // Inverts WorldRotation. Under a mirrored parent turned by 30, asking for 50 stores -20, which
  // reads back as 30 + 20.
  const float own = degrees - parent_->WorldRotation();
  SetRotation(parent_->IsMirrored() ? -own : own);
}

Vec2 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

void Node::SetAnchors(Vec2 min, Vec2 max) {
  Change(anchorMin_, min);
  Change(anchorMax_, max);
}

Vec2 Node::Size() const {
  Refresh();
  return size_;
}

// The pivot is the origin: a width of 100 with pivot 0.25 runs from -25 to 75.
Rect Node::LocalRect() const { return {-Size() * pivot_, Size() * (1.0f - pivot_)}; }

// Computed on each call and not cached, which is why SetOpacity need not invalidate anything.
float Node::WorldOpacity() const { return parent_ ? parent_->WorldOpacity() * opacity_ : opacity_; }

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  // The component must know its node before Reconcile brings it up to the node's state.
  attached.node_ = this;
  attached.Reconcile();
  return attached;
}

void Node::AddHandler(std::string name, NamedHandler handler) {
  // A later handler replaces an earlier one of the same name on this node.
  std::erase_if(handlers_, [&](const auto& entry) { return entry.first == name; });
  handlers_.emplace_back(std::move(name), std::move(handler));
}

NamedHandler Node::FindHandler(std::string_view name) const {
  for (const auto& [known, handler] : handlers_) {
    if (known == name) return handler;
  }
  return parent_ ? parent_->FindHandler(name) : nullptr;
}

}  // namespace ink
