#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/base/Event.h"
#include "platform/base/Handle.h"
#include "platform/scene/Node.h"
#include "platform/scene/Routine.h"

/// Lets templates use the class by its name. Write it once, in the class's source file.
#define INK_COMPONENT(Class) \
  static const bool k##Class##Registered = ::ink::RegisterComponent(#Class, &::ink::MakeComponent<Class>)

namespace ink {

class Pool;
class TemplateReader;

/// Names a routine or a delayed call, so that it can be ended early. A stale id is harmless.
enum class TaskId : std::uint64_t { None = 0 };

/// A piece of behaviour on a node. It is told, in this order: `Load` (when built from a template),
/// `OnCreate` (at its node's first activation), `OnEnable`, `OnStart` (before its first update), `Update`
/// and `LateUpdate` each frame, `OnDisable` and `OnDestroy`. An exception from any of them but `Load` is
/// logged, and the frame goes on.
class Component : public Object {
 public:
  Node& GetNode() const { return *node_; }

  /// The name it was registered under; empty for one that code added.
  std::string_view TypeName() const { return typeName_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  /// Enabled, on an active node: between `OnEnable` and `OnDisable`.
  bool IsRunning() const { return running_; }

  /// Shows or hides the whole node.
  void SetActive(bool active) const { node_->SetActive(active); }

  /// Runs `routine` now, up to its first wait. It ends when the node is deactivated or destroyed, and does
  /// not start on an inactive node.
  TaskId StartRoutine(Routine routine);
  void StopRoutine(TaskId id);
  void StopAllRoutines();

  /// Calls `action` after that much scaled time (or unscaled time), even if the node is inactive by then.
  TaskId Invoke(float seconds, Action action);
  TaskId InvokeUnscaled(float seconds, Action action);
  void CancelInvoke(TaskId id);
  void CancelInvokes();

  /// True until the routine has ended or the delayed call has been made.
  bool IsPending(TaskId id) const;

  /// Reads attributes, finds the nodes it works with and names its handlers. The whole template has been
  /// built and the nodes below have been loaded, but nothing is active: reach for nothing outside it.
  virtual void Load(TemplateReader&) {}

  /// A pool has handed out this node, placed and active, or is about to take it back.
  virtual void OnSpawned(Pool&) {}
  virtual void OnDespawned() {}

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class SceneTree;
  friend std::unique_ptr<Component> CreateComponent(std::string_view);

  // Most components never update. These defaults say so, and the frame loop stops calling them; they are
  // private so that an override cannot call them by mistake.
  virtual void Update() { wantsUpdate_ = false; }
  virtual void LateUpdate() { wantsLateUpdate_ = false; }

  /// Makes whichever calls bring the component in line with its node.
  void Reconcile();

  Node* node_ = nullptr;
  std::string_view typeName_;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool listed_ = false;
  bool wantsUpdate_ = true;
  bool wantsLateUpdate_ = true;
  bool hasRoutines_ = false;
};

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}

bool RegisterComponent(std::string_view name, ComponentFactory factory);

/// Empty when no class has that name.
std::unique_ptr<Component> CreateComponent(std::string_view name);

}  // namespace ink
