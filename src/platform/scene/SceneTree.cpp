/*
 * Takes the listed components through start, update and late update, and takes doomed nodes apart.
 * `Enlist` puts a component on one shared list, `StartComponents` marks it as started, which both
 * update passes require, and `LateUpdateComponents` also prunes the list. The passes go by index
 * and read the size anew each turn, so a callback may enlist more components while a pass is
 * running.
 */
#include "platform/scene/SceneTree.h"

namespace ink {

SceneTree::SceneTree() : root_(new Node("")) {}

void SceneTree::Enlist(Component& component) {
  hasUnstarted_ |= !component.started_;
  // `listed_` mirrors membership of `running_`, so enlisting twice adds no second entry.
  if (!std::exchange(component.listed_, true)) running_.emplace_back(component);
}

void SceneTree::StartComponents() {
  // Cleared before the walk, so that an `OnStart` that enlists another component, or a frozen one
  // met below, leaves it set for the next pass.
  if (!std::exchange(hasUnstarted_, false)) return;
  for (size_t i = 0; i < running_.size(); ++i) {
    Component* component = running_[i];
    if (!component || !component->running_ || component->started_) continue;
    if (IsFrozen(component->GetNode())) {
      hasUnstarted_ = true;
      continue;
    }
    // Marked before the call, so that a failing `OnStart` is not tried again by the next pass.
    component->started_ = true;
    Guarded(component->typeName_, [&] { component->OnStart(); });
  }
}

void SceneTree::UpdateComponents() {
  for (size_t i = 0; i < running_.size(); ++i) {
    Component* component = running_[i];
    if (!component || !component->wantsUpdate_ || !component->running_ || !component->started_) continue;
    if (!IsFrozen(component->GetNode())) Guarded(component->typeName_, [&] { component->Update(); });
  }
}

void SceneTree::LateUpdateComponents() {
  for (size_t i = 0; i < running_.size(); ++i) {
    Component* component = running_[i];
    if (!component || !component->wantsLateUpdate_ || !component->running_ || !component->started_) continue;
    if (!IsFrozen(component->GetNode())) Guarded(component->typeName_, [&] { component->LateUpdate(); });
  }
  // Entries are erased only after the walk, as erasing during it would shift them under the index.
  // An unstarted component stays listed even if it wants no updates, because its start is still
  // due.
  std::erase_if(running_, [](Component* component) {
    if (!component) return true;
    const bool hasWork = !component->started_ || component->wantsUpdate_ || component->wantsLateUpdate_;
    component->listed_ = component->running_ && hasWork;
    return !component->listed_;
  });
}

void SceneTree::ReconcileFrom(size_t first) {
  // The end is fixed on entry: what a `Reconcile` pushes lies above it and is handled and cut off
  // by the nested call.
  for (size_t i = first, end = affected_.size(); i < end; ++i) affected_[i]->Reconcile();
  affected_.resize(first);
}

void SceneTree::AdoptChildren(Node& holder) {
  const size_t first = affected_.size();
  for (std::unique_ptr<Node>& child : std::exchange(holder.children_, {})) {
    child->parent_ = root_.get();
    child->Invalidate();
    child->MarkActivity(affected_);
    root_->children_.push_back(std::move(child));
  }
  ReconcileFrom(first);
}

// Each batch is swapped out first, so a node doomed by a farewell lands in an empty list and gets
// another turn of the loop.
void SceneTree::DestroyDoomed() {
  while (!doomed_.empty()) DestroyNow(std::exchange(doomed_, {}));
}

void SceneTree::Clear(bool keptToo) {
  // A farewell may make a node, as asking for a singleton does; those go in the second round.
  for (int round = 0; round < 2; ++round) {
    for (const auto& node : root_->children_) {
      if (keptToo || !node->kept_) node->Destroy();
    }
    DestroyDoomed();
  }
}

// Everything is told before anything is freed, so that a farewell can still reach its neighbours.
void SceneTree::DestroyNow(const std::vector<Handle<Node>>& nodes) {
  for (Node* node : nodes) {
    if (node) node->SetActive(false);
  }
  std::vector<Component*> components;
  for (Node* node : nodes) {
    if (node) node->ForEachInChildren<Component>([&](Component& each) { components.push_back(&each); });
  }
  for (Component* component : components) {
    // A component is met twice when a batch holds both a node and its ancestor; it is told once.
    if (std::exchange(component->destroyed_, true)) continue;
    component->Reconcile();
    if (component->created_) Guarded(component->typeName_, [&] { component->OnDestroy(); });
  }
  // The handles are tested again, since an earlier `Detach` may have freed a node further down the
  // list.
  for (Node* node : nodes) {
    if (node) node->Detach();
  }
}

}  // namespace ink
