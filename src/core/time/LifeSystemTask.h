#pragma once

#include <string>

#include "core/time/ScheduledTask.h"

namespace ink {

class CurrentUser;

/// The lives that fights cost. One comes back every three minutes, also while the game is closed.
///
/// The count is a key of its own in the settings store, so it survives the loss of the profile, which
/// holds the time of the next life and the end of a window of unlimited lives.
class LifeSystemTask : public ScheduledTask {
 public:
  /// Refilling stops here; rewards may go beyond.
  static constexpr int MaxLife = 100;
  /// Minutes per life.
  static constexpr int TimeLife = 3;

  explicit LifeSystemTask(CurrentUser& user);

  int LifeCurrent() const;
  void SetLifeCurrent(int lives);
  /// Negative to spend; the caller checks that the count covers it. Ignored while lives are unlimited.
  void AddLife(int life);
  /// Fills the count and stops the refill.
  void Refuel();
  /// Opens the window of unlimited lives, or extends a running one.
  void SetUnlimitedLives(int hours, int minutes);

  bool IsFull() const;
  bool HasLife() const;
  float GetUnlimitedHours() const;
  /// How far the next life has come, from 0 to 1.
  float GetLifeProgression() const;
  /// The time to the end of unlimited lives, else to the next life; "..." when neither is running.
  std::string GetTimer() const;
  void UpdateNotification() const;

  std::optional<NextCall> OnStart(DateTime time) override;
  void Serialize(pugi::xml_node xml) const override;
  void Deserialize(pugi::xml_node xml) override;

 private:
  void OnDue();
  void CatchUp();
  /// Empty unless a life is on its way.
  std::optional<TimeSpan> TimeToNextLife() const;
  /// A due call at `time`, or after the polling interval without one.
  NextCall CallAt(std::optional<DateTime> time);

  std::optional<DateTime> nextLifeTime_;
  std::optional<DateTime> unlimitedLivesEnd_;
  CurrentUser& user_;
};

}  // namespace ink
