#pragma once

#include "skills/strike/StrikeSkill.h"

namespace ink {

/// Where a direct-hit skill puts its own node.
enum class SkillPlace { AsSpawned, AtOpponent, UprightAtOpponent, OnOwner };

/// The choices that make one class of direct-hit skill.
struct DirectHitRules {
  HitNames hits = kZorvHits;
  /// Takes `delay`.
  bool hasDelay = false;
  /// The owner jumps to this distance from the opponent.
  std::optional<float> flashTo;
  SkillPlace place = SkillPlace::AsSpawned;
  /// Each hit jolts the opponent.
  bool nudges = false;
  HitFx normalFx = HitFx::ByRank;
  HitFx endFx = HitFx::Plain;
  HitOrder order = HitOrder::TallyThenFinish;
  EndsMove endsMove = EndsMove::Always;
  /// It goes back to the pool this many seconds after its start, done or not.
  std::optional<float> returnsAfter;
  /// Off for a skill that raises its events itself.
  bool raisesEvents = true;
};

/// Strikes the opponent wherever it stands: it casts nothing and needs no contact. Each hit lands a little
/// off the opponent's centre.
class DirectHitSkill : public StrikeSkill {
 protected:
  explicit DirectHitSkill(const DirectHitRules& rules);

  void SetUp() override;
  void Strike() override;

  static constexpr int kDefaultHitCount = 5;

 private:
  void Place();

  const DirectHitRules rules_;
};

}  // namespace ink
