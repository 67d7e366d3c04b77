#pragma once

namespace ink {

/// Turns real time into fixed steps, so that the game's speed does not depend on the display's.
class FramePacer {
 public:
  struct Plan {
    int steps = 0;
    double skippedSeconds = 0;  ///< What a stall left unplayed.
  };

  /// What to play now that this much real time has passed since the last call.
  Plan Advance(double seconds);

  double SecondsToNextStep() const;

 private:
  double owed_ = 0;
};

}  // namespace ink
