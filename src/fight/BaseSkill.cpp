/*
 * Gives skills their common ground: switching nodes at start and end, choosing targets, jolting
 * the opponent, cancelling ki blasts and returning to the pool. StartSkill must run first, since
 * RandomMoveOpponent, Report and ReturnToPool go through the owner it stores.
 */
#include "fight/BaseSkill.h"

#include "fight/BaseCharacter.h"
#include "fight/FightLayers.h"
#include "fight/arena/Arena.h"
#include "fight/body/FighterEffectSpam.h"
#include "platform/base/Random.h"
#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

constexpr int kJolt = 30;
constexpr float kJoltMargin = 40;

/// On a stage too narrow for both margins the lower limit holds.
float Jolted(float value, float low, float high) {
  // With limits 0 and 500, a value of 480 and a jolt of 20 give 500, which is held to 460.
  const auto jolt = static_cast<float>(Random::Range(-kJolt, kJolt));
  return std::max(std::min(value + jolt, high - kJoltMargin), low + kJoltMargin);
}

}  // namespace

void NodeSwitches::Load(TemplateReader& reader, std::string_view tag) {
  for (const Element* element : reader.Children(tag)) {
    // Nodes to show are listed before those to hide, so a node named in both ends up hidden.
    for (const bool show : {true, false}) {
      for (const std::string& id : element->Get(show ? "show" : "hide", std::vector<std::string>())) {
        reader.Bind(id, switches_.emplace_back(nullptr, show).first);
      }
    }
  }
}

void NodeSwitches::Raise() const {
  for (const auto& [node, show] : switches_) {
    if (node) node->SetActive(show);
  }
}

void BaseSkill::Load(TemplateReader& reader) {
  startEvent.Load(reader, "onStart");
  endEvent.Load(reader, "onEnd");
}

void BaseSkill::StartSkill(BaseCharacter& owner_) {
  owner = owner_;
  targetMask = LayerMask::Of(GetNode().layer) | owner_.opMask;
}

void BaseSkill::RandomMoveOpponent() const { Jolt(owner->Opponent()); }

void BaseSkill::Jolt(BaseCharacter& fighter) {
  const MapBounds map = Arena::I().Bounds();
  const Vec2 from = fighter.Position();
  fighter.SetPosition({Jolted(from.x, map.left, map.right), Jolted(from.y, map.ground, map.sky)});
}

// True for any contact tagged as a ki blast, even when its node has no skill to destroy.
bool BaseSkill::CancelKiBlast(const Contact& contact) {
  if (!contact.HasTag(FightLayers::kKiBlastTag)) return false;
  if (auto* blast = contact.node->Get<BaseSkill>()) blast->GetDestroy();
  return true;
}

// The message goes to whichever state the owner is in at that moment.
void BaseSkill::Report(SuperSkillReloadParam message) const { owner->currentState->ReloadState(message); }

void BaseSkill::ReturnToPool() const { owner->effectSpam->DespawnInstance(&GetNode()); }

}  // namespace ink
