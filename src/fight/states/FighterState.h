#pragma once

#include "fight/BaseCharacter.h"

namespace ink {

class BaseSkill;

/// What the states of both sides are built from: their fighter, a clock, and the spawning of a move's
/// effects. A state's work is written once, in a class derived from this one; the player's and the computer's
/// versions of it add only their decisions.
class FighterState : public BasicState {
 protected:
  FighterState(BaseCharacter& parent, StateID id) : BasicState(id), _parent(parent) {}

  const CharacterInfo& Sheet() const { return _parent.currentPowerData(); }
  FighterMoveController2D& Mover() const { return *_parent.moveHandler; }
  FighterEffectSpam& Effects() const { return *_parent.effectSpam; }

  /// `Play` lets the animation go on if it is already playing; `Replay` starts it over.
  void Play(std::string_view animation) const;
  void Replay(std::string_view animation) const;
  void RunGhostFx() const;
  void StopGhostFx() const;
  void SpendKI(float cost) const { _parent.SetKI(_parent.KI() - cost); }
  void GoIdle() const { _parent.ChangeState(*_parent.idleState); }

  void AdvanceClock();
  bool IsPast(float time) const { return _runStateTime > time; }

  /// At the entry's offset, pointing along `right`. Null when the entry has no template.
  Node* Spawn(const TimedSpawn& entry, Vec2 right) const;
  /// Starts the skill on a spawned instance, if there is one.
  BaseSkill* StartSkill(Node* instance) const;

  /// Calls `spawn` for the entries of a timetable that have come due, and counts them in `next`.
  template <class Entry, class F>
  void SpawnDue(const std::vector<Entry>& entries, size_t& next, F spawn) {
    while (next < entries.size() && IsPast(entries[next].timeCreate)) spawn(entries[next++]);
  }

  /// A speed after this frame, of which the share `friction` is lost in a second.
  static float Slowed(float speed, float friction);

  BaseCharacter& _parent;
  /// Seconds since the entry or the last restart.
  float _runStateTime = 0;
};

}  // namespace ink
