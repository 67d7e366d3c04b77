#pragma once

#include "fight/NpcControl.h"
#include "fight/ai/AIControl.h"

namespace ink {

/// Makes a state the computer's: it asks the AI.
template <class State>
class NpcSide : public State {
 public:
  template <class... Args>
  explicit NpcSide(NpcControl& parent, Args... args) : State(parent, args...), npc_(parent) {}

 protected:
  AIControl& AI() const { return *npc_.aiControl; }
  bool IsOpponentInStrongSkill() const { return npc_.Opponent().isStrongSkill; }

  NpcControl& npc_;
};

}  // namespace ink
