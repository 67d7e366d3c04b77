/*
 * Builds components from a table of names and factories, and turns changes in a component's switch
 * or its node into lifecycle calls. Flags on the component record which calls it has had, so
 * repeated requests do nothing. Routines and delayed calls go to the shared scheduler, with the
 * component as their owner.
 */
#include "platform/scene/Component.h"

#include <map>

#include "platform/base/Global.h"
#include "platform/scene/SceneTree.h"
#include "platform/scene/Scheduler.h"

namespace ink {
namespace {

// Filled before main() and constant afterwards.
std::map<std::string_view, ComponentFactory>& Factories() {
  // Built on first use, so registrations during static initialisation find it ready in whatever
  // order source files run. Keys only view their names, whose text must outlive the map.
  static std::map<std::string_view, ComponentFactory> factories;
  return factories;
}

}  // namespace

bool RegisterComponent(std::string_view name, ComponentFactory factory) {
  if (Factories().emplace(name, factory).second) return true;
  throw std::logic_error("two components are named " + std::string(name));
}

std::unique_ptr<Component> CreateComponent(std::string_view name) {
  const auto found = Factories().find(name);
  if (found == Factories().end()) return nullptr;
  std::unique_ptr<Component> component = found->second();
  // Views the map's key, since the caller's text may not last.
  component->typeName_ = found->first;
  return component;
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Reconcile();
}

// Each call may change the node again, so the state is read afresh after it.
void Component::Reconcile() {
  if (!node_) return;
  if (node_->IsActive() && !destroyed_ && !std::exchange(created_, true)) {
    Guarded(typeName_, [this] { OnCreate(); });
  }
  const bool shouldRun = enabled_ && node_->IsActive() && !destroyed_;
  // Stored before the callback: if `OnEnable` calls `SetEnabled(false)`, the nested call sees true
  // change to false and runs `OnDisable` at once.
  if (std::exchange(running_, shouldRun) == shouldRun) return;
  if (shouldRun) Global<SceneTree>().Enlist(*this);
  Guarded(typeName_, [&] { shouldRun ? OnEnable() : OnDisable(); });
}

TaskId Component::StartRoutine(Routine routine) {
  if (!node_->IsActive()) return TaskId::None;
  // Set first, because the routine may call `StopAllRoutines` before its first wait.
  hasRoutines_ = true;
  return Global<Scheduler>().Start(*this, std::move(routine));
}

void Component::StopRoutine(TaskId id) { Global<Scheduler>().Cancel(id); }

void Component::StopAllRoutines() {
  if (std::exchange(hasRoutines_, false)) Global<Scheduler>().CancelRoutines(*this);
}

TaskId Component::Invoke(float seconds, Action action) {
  return Global<Scheduler>().Delay(*this, RoutineWait::Kind::Scaled, seconds, std::move(action));
}

TaskId Component::InvokeUnscaled(float seconds, Action action) {
  return Global<Scheduler>().Delay(*this, RoutineWait::Kind::Unscaled, seconds, std::move(action));
}

void Component::CancelInvoke(TaskId id) { Global<Scheduler>().Cancel(id); }
void Component::CancelInvokes() { Global<Scheduler>().CancelCalls(*this); }
bool Component::IsPending(TaskId id) const { return Global<Scheduler>().IsPending(id); }

}  // namespace ink
