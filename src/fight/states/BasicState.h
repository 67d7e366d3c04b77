#pragma once

#include <variant>

#include "platform/base/Enum.h"

namespace ink {

/// A fighter that is waiting for the fight, knocked out or victorious is in no state.
INK_ENUM(StateID, NullStateID, IdleStateID, MoveStateID, BlockStateID, ChargeEnergyStateID, DashStateID,
         AtkComboStateID, SuperMoveStateID, NormalMoveStateID, CounterStateID, UltimateMoveStateID,
         HitNormalStateID, HitHardStateID, UlTraMoveStateID);

/// Tells a combo step what its blow met.
struct AtkReloadParam {
  bool isHitOP = false;
  bool isHitBlock = false;
};

/// A skill's report to the move that started it.
struct SuperSkillReloadParam {
  static constexpr SuperSkillReloadParam Ended() { return {true, false, false}; }
  static constexpr SuperSkillReloadParam Struggling() { return {false, true, false}; }
  static constexpr SuperSkillReloadParam Lost() { return {true, true, true}; }

  bool isEndSkill = false;
  bool isHitSuperSkill = false;
  bool isLosehitFight = false;
};

/// A message to the current state. The empty one says only that something has hit.
using ReloadStateParam = std::variant<std::monostate, AtkReloadParam, SuperSkillReloadParam>;

/// One state of a fighter. Each frame the current one does its work (`ExcuseState`) and then looks for a
/// reason to leave (`CheckNextState`). A state does nothing more once it has changed to another.
class BasicState {
 public:
  explicit BasicState(StateID id) : _stateID(id) {}
  virtual ~BasicState() = default;
  BasicState(const BasicState&) = delete;
  BasicState& operator=(const BasicState&) = delete;

  StateID ID() const { return _stateID; }

  /// The member in play, or its power level, has changed.
  virtual void LoadData() {}
  virtual void CheckNextState() {}
  virtual void ReloadState(const ReloadStateParam&) {}
  virtual void ExcuseState() {}
  virtual void EnterState() {}
  virtual void ExitState() {}
  virtual bool CanEnterState() const { return true; }

 private:
  StateID _stateID;
};

/// The state of a fighter whose fight has not begun.
class NullState final : public BasicState {
 public:
  NullState() : BasicState(StateID::NullStateID) {}
};

}  // namespace ink
