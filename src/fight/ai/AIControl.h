#pragma once

#include "core/config/ConfigAI.h"
#include "fight/states/BasicState.h"
#include "platform/scene/Component.h"

namespace ink {

class NpcControl;

INK_ENUM(TaskIndex, None, WantToAtk, WantToStrongAtk, WantToCounter, WantToUltimateMove, WantToTransform,
         WantToChargeEnergy, WantToNormalMove, WantToUltraMove);

/// The mind of the computer's fighter. It has no frame of its own: the fighter's states consult it. Standing
/// idle it chooses a task, then walks into range and enters the state that carries the task out. Every choice
/// is a percentage from its row of the AI table.
class AIControl : public Component {
 public:
  /// Takes the row of the present AI level.
  void InitData();

  // Each is asked by the state of that name.
  void IdleStateThinking();
  void MoveStateThinking();
  void ChargeEnergyStateThinking(bool isMaxKi);
  void AtkComboThinking(size_t comboIndex, bool isHitOp, bool isHitGuard);
  void DashAtkThinging();
  void BlockStateThinking();
  void StrongAtkThinging();
  void CounterThinging();
  void NormalMoveThinging();

  /// These two return the fighter to idle, where the next task, or the one given, is taken up.
  void EndCurrentTask() { ForceChangeTask(TaskIndex::None); }
  void ForceChangeTask(TaskIndex _taskIndex);
  void ChangeTask(TaskIndex _taskIndex) { currentTask = _taskIndex; }
  void CompleteTask() { currentTask = TaskIndex::None; }
  /// Drops the task and any delayed change.
  void ForceStopTask();
  /// Sets the task, and answers a delayed return to idle for the caller to start.
  Routine DelayChangeTask(TaskIndex _taskIndex, float delay);
  void ForceExecuteState(BasicState& nextState) const;

  /// What the player has just begun. An alert lasts until the end of the computer's frame.
  void Alert(StateID stateID);
  void AlertUltimateMove() { alerts_.ultimateMove = true; }
  void ResetAlertData() { alerts_ = {}; }

  /// Passes `rate` times in a hundred.
  static bool WillActive(int rate);

  ConfigAIRecord aiParam;
  TaskIndex currentTask = TaskIndex::None;

 private:
  struct Alerts {
    bool normalMove = false;
    bool ultimateMove = false;
    bool atkCombo = false;
    bool atkStrong = false;
    bool counter = false;
  };

  TaskIndex GetNewTask() const;
  TaskIndex ChooseMeleeTask() const;
  void CarryOutTask();
  void Approach(BasicState& attack, float range);
  void UseOrCharge(BasicState& move) const;
  bool AnswerAlerts();
  void Block(float seconds) const;
  bool TryDash(int rate) const;
  void ChangeLater(BasicState& nextState, float delay);
  Routine ExecuteState(BasicState* nextState, float delay);

  Handle<NpcControl> _parent;
  Alerts alerts_;
  /// A delayed change is pending, and most thinking waits for it.
  bool isChangingState = false;
  TaskId changeRoutine = TaskId::None;
  /// Ki blasts fired in a row.
  int normalMoveCount = 0;
};

}  // namespace ink
