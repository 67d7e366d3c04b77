#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace ink {

/// Runs the routines and delayed calls of all components, oldest first. The game reaches it through
/// `Component`.
class Scheduler {
 public:
  TaskId Start(Component& owner, Routine routine);
  TaskId Delay(Component& owner, RoutineWait::Kind kind, float seconds, Action action);

  bool IsPending(TaskId id) const;
  void Cancel(TaskId id);
  void CancelRoutines(const Component& owner);
  void CancelCalls(const Component& owner);
  void CancelCallsWithin(const Node& node);

  void Update();
  void EndFrame();

  /// Frees the tasks that are over. Never called from inside one, so a routine may safely stop itself.
  void Sweep();

 private:
  struct Task {
    TaskId id = TaskId::None;
    Handle<Component> owner;  ///< Empty once the task is over.
    Routine routine;
    Action call;
    RoutineWait wait;
    std::int64_t waitingSince = 0;  ///< A frame number.
  };

  Task& Add(Component& owner);
  Task* Find(TaskId id) const;
  static bool IsDue(Task& task);
  static void Run(Task& task);

  std::vector<std::unique_ptr<Task>> tasks_;
  std::uint64_t lastId_ = 0;
};

}  // namespace ink
