#pragma once

#include <optional>
#include <string_view>

#include "fight/BaseSkill.h"
#include "skills/strike/HitSeries.h"
#include "skills/strike/Hits.h"

namespace ink {

/// Which effect a hit shows.
enum class HitFx { None, Plain, ByRank, OfEndHit };

/// When a skill stops trying to hit.
enum class HitsUntil { EndHit, Counted, Disabled };

/// Whether the end hit ends the move.
enum class EndsMove { Always, UnlessWaiting, WithCustomIntervals, Never };

/// The choices that make one class of striking skill. An option that a class lacks is not an attribute of
/// its templates either.
struct StrikeRules {
  /// The defaults of `hitName`, `hitNormalName` and `hitCount`. A name without one must be given.
  HitNames hits;
  int hitCount = 0;
  std::string_view countAttribute = "hitCount";
  bool hasNormalHit = true;
  HitOrder order = HitOrder::Counted;
  HitsUntil until = HitsUntil::EndHit;
  /// Takes `useHitTimerCustom` and `hitTimerCustom`.
  bool hasCustomIntervals = false;
  /// Takes `isOneHit`.
  bool hasOneHit = false;
  /// The attribute that gives the wait before the first hit, and its default.
  std::string_view delayAttribute;
  float delay = 0;
  /// Takes `timeLeft`, and ends the move a little after that, whatever has landed.
  bool hasTimeout = false;
  EndsMove endsMove = EndsMove::Always;
  HitFx normalFx = HitFx::ByRank;
  HitFx endFx = HitFx::Plain;
  /// Effects appear on the victim, and not where the hit lands.
  bool fxAtVictim = false;
  /// Raises `<onStart>` and `<onEnd>`.
  bool raisesEvents = false;
};

/// A skill that waits, deals a string of hits, and ends its move. It keeps the clock, the count and the
/// ending; a subclass says where things stand (`SetUp`) and whom a hit finds (`Strike`).
///
/// Any hit may end the move and send the skill back to the pool on the spot, since the victim may counter.
/// Whatever follows a hit asks `IsUnderWay` first.
class StrikeSkill : public BaseSkill {
 public:
  void StartSkill(BaseCharacter& owner_) override;
  void Load(TemplateReader& reader) override;

 protected:
  explicit StrikeSkill(const StrikeRules& rules);

  /// Fetches `hitData` and `hitNormal`; an override may rework them.
  virtual void GetHitData();
  virtual void SetUp() {}
  /// Every frame, from the first.
  virtual void Advance() {}
  virtual void OnDelayOver() {}
  /// Every frame after the delay, while hits remain.
  virtual void Strike() = 0;
  /// A blow has landed, and the move has not been ended yet.
  virtual void OnDealt(Blow) {}
  void OnDisable() override;

  void Deal(Blow blow, BaseCharacter& victim, Vec2 position);
  void EndMove() const;
  void EndMoveAfter(float seconds) { _coolDown = seconds; }

  bool IsUnderWay() const { return _isInit; }
  /// The skill's own clock has come to that many seconds.
  bool HasReached(float seconds) const;
  BaseCharacter& Opponent() const;

  /// How long after its running time a skill ends its move.
  static constexpr float kTimeoutGrace = 0.2f;

  HitData hitData;
  HitData hitNormal;
  HitSeries series;
  float delay = 0;
  bool isWaitEndSkill = false;
  /// Seconds since the start.
  double _runTime = 0;

 private:
  void Update() final;
  void LoadSeries(const TemplateReader& reader);
  bool HasHitsLeft() const;
  bool EndHitEndsMove() const;
  const Template* FxOf(Blow blow) const;

  const StrikeRules rules_;
  HitDataIndexName hitName;
  HitDataIndexName hitNormalName;
  float timeLeft = 0;
  float timeDelay = 0;
  std::optional<float> _coolDown;
  bool _isInit = false;
  bool isEndSkill = false;
};

}  // namespace ink
