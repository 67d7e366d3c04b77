#pragma once

#include <vector>

namespace ink {

enum class Blow { None, Normal, End };

enum class HitOrder {
  /// `hitCount` hits in all, each after its interval; the last is the end hit.
  Counted,
  /// `hitCount` normal hits, each after its interval, and then the end hit without waiting.
  TallyThenFinish,
  /// The end hit alone.
  Single,
};

/// Counts out a string of hits: asked whenever one could land, it answers which is due.
class HitSeries {
 public:
  /// The first hit is due at once.
  void Restart();
  /// The first hit, too, waits out its interval from `now`.
  void RestartAt(double now);

  /// Takes the blow that is due at `now`, if any. Past the end hit, every further one is an end hit too.
  Blow Next(double now);
  /// Takes the next of the counted hits, due or not.
  Blow Count();

  int Dealt() const { return hitTime; }

  HitOrder order = HitOrder::Counted;
  int hitCount = 0;
  float hitTimer = 0.15f;
  /// When not empty, the interval before each hit; the last entry serves for all later ones.
  std::vector<float> hitTimerCustom;

 private:
  float Interval() const;

  int hitTime = 0;
  double lastHitTime = 0;
};

}  // namespace ink
