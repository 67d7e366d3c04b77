/*
 * Keeps routines and delayed calls in one list and runs each when its wait is over. `Update`
 * serves the timed and conditional waits, `EndFrame` those for the end of the frame. Emptying a
 * task's owner ends it for every later check, and `Sweep` frees it afterwards. Both passes fix
 * their count on entry, so they do not visit tasks added meanwhile.
 */
#include "platform/scene/Scheduler.h"

#include <algorithm>

#include "platform/base/Global.h"
#include "platform/base/Time.h"
#include "platform/scene/SceneTree.h"

namespace ink {

Scheduler::Task& Scheduler::Add(Component& owner) {
  // Tasks are held by pointer, so a reference to one survives the list growing while it runs.
  Task& task = *tasks_.emplace_back(std::make_unique<Task>());
  task.id = TaskId{++lastId_};
  task.owner = owner;
  // `IsDue` refuses a task in the frame stamped here, so even a delay of zero waits for a later
  // frame.
  task.waitingSince = Time::Frame();
  return task;
}

TaskId Scheduler::Start(Component& owner, Routine routine) {
  Task& task = Add(owner);
  task.routine = std::move(routine);
  // Both links must be in place before `Run`, which resumes the routine at once. It may even
  // finish there, so the returned id can already be over.
  task.routine.coroutine_.promise().wait = &task.wait;
  task.wait.resume = task.routine.coroutine_;
  Run(task);
  return task.id;
}

TaskId Scheduler::Delay(Component& owner, RoutineWait::Kind kind, float seconds, Action action) {
  Task& task = Add(owner);
  task.call = std::move(action);
  task.wait.kind = kind;
  task.wait.seconds = seconds;
  return task.id;
}

Scheduler::Task* Scheduler::Find(TaskId id) const {
  // Ids only grow, new tasks go to the end and sweeping keeps the order, so the list is sorted for
  // a binary search.
  const auto found = std::ranges::lower_bound(tasks_, id, {}, [](const auto& task) { return task->id; });
  return found != tasks_.end() && (*found)->id == id ? found->get() : nullptr;
}

bool Scheduler::IsPending(TaskId id) const {
  const Task* task = Find(id);
  // A task that is over stays in the list until the next `Sweep`, so finding it is not enough.
  return task && task->owner;
}

void Scheduler::Cancel(TaskId id) {
  if (Task* task = Find(id)) task->owner = nullptr;
}

void Scheduler::CancelRoutines(const Component& owner) {
  for (const auto& task : tasks_) {
    if (task->routine.coroutine_ && task->owner == &owner) task->owner = nullptr;
  }
}

void Scheduler::CancelCalls(const Component& owner) {
  for (const auto& task : tasks_) {
    if (!task->routine.coroutine_ && task->owner == &owner) task->owner = nullptr;
  }
}

void Scheduler::CancelCallsWithin(const Node& node) {
  for (const auto& task : tasks_) {
    if (!task->routine.coroutine_ && task->owner && task->owner->GetNode().IsWithin(node))
      task->owner = nullptr;
  }
}

bool Scheduler::IsDue(Task& task) {
  RoutineWait& wait = task.wait;
  if (wait.kind == RoutineWait::Kind::EndOfFrame || task.waitingSince == Time::Frame()) return false;
  if (wait.condition) {
    // Stays empty when the condition throws, which ends the task. The owner is tested once more
    // because the condition itself may have cancelled it.
    std::optional<bool> holds;
    Guarded(task.owner->TypeName(), [&] { holds = wait.condition(); });
    if (!holds) task.owner = nullptr;
    return holds.value_or(false) && task.owner;
  }
  // The wait shrinks by one frame's time per call: 0.5 seconds at 0.2 per frame leaves 0.3, 0.1
  // and then -0.1, so it is due on the third call. The tolerance absorbs a tiny remainder from
  // rounding.
  wait.seconds -= wait.kind == RoutineWait::Kind::Scaled ? Time::Delta() : Time::UnscaledDelta();
  return wait.seconds <= Time::kTolerance;
}

void Scheduler::Run(Task& task) {
  // Read first, since the owner is emptied before a failure is reported.
  const std::string_view context = task.owner->TypeName();
  const Routine::Coroutine coroutine = task.routine.coroutine_;
  if (!coroutine) {
    // Over before it is called, so the action runs once and is no longer pending while it does.
    task.owner = nullptr;
    if (task.call) Guarded(context, task.call);
    return;
  }
  task.waitingSince = Time::Frame();
  task.wait.resume.resume();
  if (!coroutine.done()) return;
  task.owner = nullptr;
  // An exception that ended the routine waits in its promise, and is thrown again here so that
  // `Guarded` handles it under the owner's type name.
  if (const auto failure = coroutine.promise().failure)
    Guarded(context, [&] { std::rethrow_exception(failure); });
}

void Scheduler::Update() {
  const SceneTree& tree = Global<SceneTree>();
  for (size_t i = 0, count = tasks_.size(); i < count; ++i) {
    Task& task = *tasks_[i];
    if (task.owner && !tree.IsFrozen(task.owner->GetNode()) && IsDue(task)) Run(task);
  }
}

void Scheduler::EndFrame() {
  const SceneTree& tree = Global<SceneTree>();
  for (size_t i = 0, count = tasks_.size(); i < count; ++i) {
    Task& task = *tasks_[i];
    const bool isDue = task.owner && task.wait.kind == RoutineWait::Kind::EndOfFrame;
    if (isDue && !tree.IsFrozen(task.owner->GetNode())) Run(task);
  }
}

void Scheduler::Sweep() {
  // What a task captured may start another as it is destroyed, so it is emptied before the list changes.
  for (size_t i = 0; i < tasks_.size(); ++i) {
    Task& task = *tasks_[i];
    if (task.owner) continue;
    task.routine = {};
    task.call = nullptr;
  }
  std::erase_if(tasks_, [](const auto& task) { return !task->owner; });
}

}  // namespace ink
