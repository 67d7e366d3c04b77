#pragma once

#include "fight/PlayerControl.h"

namespace ink {

/// Makes a state the player's: it decides by the controls.
template <class State>
class PlayerSide : public State {
 public:
  template <class... Args>
  explicit PlayerSide(PlayerControl& parent, Args... args)
      : State(parent, args...), input_(parent.inputCtr) {}

 protected:
  const FightInput& input_;
};

}  // namespace ink
