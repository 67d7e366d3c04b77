/*
 * Surrounds the opponent with shots fired one after another, each aimed at where the opponent
 * stands when it appears. StartSkill resets the counters, and Update fires while shots remain. The
 * countdown to the end of the move runs beside the firing, so the move ends on time however many
 * shots have gone out.
 */
#include "fight/BaseCharacter.h"
#include "fight/BaseSkill.h"
#include "fight/body/FighterEffectSpam.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/scene/Template.h"
#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

/// The move outlasts `timeLeft` by this much.
constexpr float kGraceSeconds = 0.2f;
constexpr int kNearest = 100;
constexpr int kFarthest = 300;
constexpr int kPercent = 100;
constexpr int kNegativeSidePercent = 51;
/// A shot that has missed is taken back after this long.
constexpr float kShotSeconds = 3;

// Draws the sign and the distance separately, so that the result stays at least 100 away from
// zero. With both axes drawn this way, a shot starts at least about 141 units from the opponent.
float RandomOffset() {
  const bool isNegative = Random::Range(0, kPercent) < kNegativeSidePercent;
  const auto distance = static_cast<float>(Random::Range(kNearest, kFarthest));
  return isNegative ? -distance : distance;
}

}  // namespace

/// Fires `hitCount` shots of the template `kiBlast` at the opponent, each from somewhere around it.
class ZorvRennick : public BaseSkill {
 public:
  void Load(TemplateReader& reader) override {
    BaseSkill::Load(reader);
    reader.Require("timeLeft", timeLeft);
    reader.Read("hitCount", hitCount);
    reader.Read("startDelay", startDelay);
    reader.Read("hitTimer", hitTimer);
    reader.Require("kiBlast", kiBlast);
  }

  void StartSkill(BaseCharacter& owner_) override {
    BaseSkill::StartSkill(owner_);
    hitTime = 0;
    lastHitTime = 0;
    started = false;
    _coolDown = timeLeft + kGraceSeconds;
    startEvent.Raise();
  }

 private:
  void OnDisable() override { endEvent.Raise(); }

  void Update() override {
    if (!owner) return;
    if (hitTime < hitCount) FireIfDue();
    _coolDown -= Time::Delta();
    if (_coolDown <= Time::kTolerance) Report(SuperSkillReloadParam::Ended());
  }

  void FireIfDue() {
    lastHitTime += Time::Delta();
    // One clock serves both waits. With the defaults it reaches 1 second, which sets the flag and
    // also exceeds the 0.15 interval, so the first shot goes out in that same frame. The flag
    // stays set, and later shots wait for the interval alone.
    started = started || lastHitTime >= startDelay - Time::kTolerance;
    if (!started || lastHitTime <= hitTimer) return;
    ++hitTime;
    lastHitTime = 0;

    const Vec2 offset{RandomOffset(), RandomOffset()};
    // The negated offset points the shot back at the opponent: placed at (150, -200) from it, the
    // shot faces (-150, 200).
    Node* shot = owner->effectSpam->SpawnTemplate(kiBlast, owner->Opponent().Position() + offset, -offset);
    owner->effectSpam->Despawn(shot, kShotSeconds);
    if (auto* skill = shot->Get<BaseSkill>()) skill->StartSkill(*owner);
  }

  float timeLeft = 0;
  int hitCount = 10;
  float startDelay = 1;
  float hitTimer = 0.15f;
  const Template* kiBlast = nullptr;

  float _coolDown = 0;
  int hitTime = 0;
  /// Seconds since the last shot, or since the start.
  float lastHitTime = 0;
  bool started = false;
};

INK_COMPONENT(ZorvRennick);

}  // namespace ink
