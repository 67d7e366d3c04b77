/*
 * Reuses template instances by keeping a record of each one with its original look. Spawning goes
 * through Lend, which finds or builds an idle instance and restores it, and then Activate, which
 * places, wakes and notifies it. Despawn reverses this and parks the node under the pool, while
 * Update counts down timed returns. Listeners may call back into the pool midway, so records are
 * reached by index wherever the list could grow.
 */
#include "platform/scene/Pool.h"

#include <algorithm>

#include "platform/base/Global.h"
#include "platform/base/Time.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Template.h"
#include "platform/scene/Tween.h"

namespace ink {
namespace {

struct Pools {
  std::vector<Handle<Pool>> all;
};

// By index, because a listener may add to the tree.
template <class F>
void Notify(Node& node, const F& tell) {
  for (size_t i = 0; i < node.Components().size(); ++i) Guarded("Pool", [&] { tell(*node.Components()[i]); });
  for (int i = 0; i < node.ChildCount(); ++i) Notify(node.Child(i), tell);
}

}  // namespace

INK_COMPONENT(Pool);

Pool* Pool::Find(std::string_view name) {
  // A destroyed pool leaves a null handle here until the next pool's OnCreate clears it out.
  for (Pool* pool : Global<Pools>().all) {
    if (pool && pool->IsRunning() && pool->GetNode().Name() == name) return pool;
  }
  return nullptr;
}

void Pool::OnCreate() {
  std::erase(Global<Pools>().all, nullptr);
  Global<Pools>().all.emplace_back(this);
}

void Pool::Register(const Template& source, int preload) {
  // A known template gets no further preload, even if it became known through a Spawn. Its address
  // is kept, so it must outlive the pool's use of it.
  if (Knows(source)) return;
  known_.push_back(&source);
  for (int i = 0; i < preload; ++i) Build(source);
}

bool Pool::Knows(const Template& source) const { return std::ranges::find(known_, &source) != known_.end(); }

Pool::Instance& Pool::Build(const Template& source) {
  Node& node = source.InstantiateInactive(&GetNode());
  // Scale, rotation and opacity are recorded while untouched, for Lend to restore after a borrower
  // has changed them.
  return instances_.emplace_back(Instance{&source, node, node.Scale(), node.Rotation(), node.Opacity()});
}

Node& Pool::Lend(const Template& source, Node* parent) {
  Register(source);
  const auto idle = std::ranges::find_if(
      instances_, [&](const Instance& each) { return each.source == &source && !each.out && each.node; });
  Instance& instance = idle != instances_.end() ? *idle : Build(source);
  instance.out = true;
  Node& node = *instance.node;
  node.SetParent(parent ? parent : &GetNode());
  node.SetScale(instance.scale);
  node.SetRotation(instance.rotation);
  node.SetOpacity(instance.opacity);
  return node;
}

Node& Pool::Activate(Node& node, Vec2 position) {
  // Placed before waking, so that components starting up already see the right position. OnSpawned
  // follows once the node is active.
  node.SetWorldPosition(position);
  node.SetActive(true);
  Notify(node, [this](Component& component) { component.OnSpawned(*this); });
  return node;
}

Node& Pool::Spawn(const Template& source, Vec2 position, Node* parent) {
  return Activate(Lend(source, parent), position);
}

Node& Pool::Spawn(const Template& source, Vec2 position, float rotation, Node* parent) {
  Node& node = Lend(source, parent);
  // Has to follow Lend, because the local angle depends on the parent given there.
  node.SetWorldRotation(rotation);
  return Activate(node, position);
}

Pool::Instance* Pool::FindOut(const Node* node) {
  // An instance destroyed while out has a null handle, which a null argument would otherwise
  // match.
  if (!node) return nullptr;
  const auto found =
      std::ranges::find_if(instances_, [&](const Instance& each) { return each.out && each.node == node; });
  return found != instances_.end() ? &*found : nullptr;
}

int Pool::SpawnedCount() const {
  return static_cast<int>(
      std::ranges::count_if(instances_, [](const Instance& each) { return each.out && each.node; }));
}

void Pool::Despawn(Node* instance) {
  Instance* entry = FindOut(instance);
  if (!entry) return;
  // While it says its farewells the entry is neither out nor idle, so that it is not returned twice or lent
  // again.
  const auto index = static_cast<size_t>(entry - instances_.data());
  entry->node = nullptr;
  entry->out = false;
  entry->returnIn.reset();
  Notify(*instance, [](Component& component) { component.OnDespawned(); });
  instance->SetActive(false);
  // Comes after the farewell and the deactivation, so that tweens and calls begun during those are
  // ended as well.
  Tween::KillWithin(*instance);
  Global<Scheduler>().CancelCallsWithin(*instance);
  instance->SetParent(&GetNode());
  // Listed again only now, when the node is inactive and back under the pool, ready to be lent.
  instances_[index].node = instance;
}

void Pool::Despawn(Node* instance, float seconds) {
  if (Instance* entry = FindOut(instance))
    entry->returnIn = std::min(entry->returnIn.value_or(seconds), seconds);
}

void Pool::DespawnAll() {
  // The count is taken beforehand, so instances built by listeners meanwhile are not visited. Idle
  // ones fall through in Despawn.
  for (size_t i = 0, count = instances_.size(); i < count; ++i) Despawn(instances_[i].node);
}

void Pool::Update() {
  const float delta = Time::Delta();
  for (size_t i = 0; i < instances_.size(); ++i) {
    std::optional<float>& returnIn = instances_[i].returnIn;
    if (returnIn && (*returnIn -= delta) <= Time::kTolerance) Despawn(instances_[i].node);
  }
  // Forgets instances destroyed elsewhere. This waits until the loop is over, since erasing would
  // shift the indices that the loop and Despawn hold.
  std::erase_if(instances_, [](const Instance& each) { return !each.node; });
}

}  // namespace ink
