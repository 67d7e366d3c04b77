/*
 * Shows up to three fighters of one side, each in its own slot. Heroes and Opponents read the ids
 * from GameManager, and ShowHeroes and ShowOpponents look each id up in its own table and hand the
 * result to the slot. Ids and slots share one order, leader first, which Load sets up by turning
 * the template's order round.
 */
#include "shell/fight/Lineup.h"

#include <algorithm>

#include "battle/match/GameManager.h"
#include "core/config/ConfigDataManager.h"
#include "fight/look/FighterFigure.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"

namespace ink {
namespace {

// In a duel the second and third places are emptied whatever ids are stored, so a full team of
// three still shows only its leader.
Lineup::Ids Fielded(int leader, int second, int third) {
  const GameMode mode = GameManager::I().gameMode;
  const bool isDuel = mode == GameMode::PVP || mode == GameMode::EVENT_HELVIK;
  return {leader, isDuel ? TeamSlots::kEmpty : second, isDuel ? TeamSlots::kEmpty : third};
}

}  // namespace

INK_COMPONENT(Lineup);

Lineup::Ids Lineup::Heroes() {
  const GameManager& game = GameManager::I();
  return Fielded(game.player, game.player2, game.player3);
}

Lineup::Ids Lineup::Opponents() {
  const GameManager& game = GameManager::I();
  return Fielded(game.npc, game.npc2, game.npc3);
}

void Lineup::Load(TemplateReader& reader) {
  std::vector<Handle<Node>> nodes;
  reader.BindAll("slot", nodes);
  if (nodes.size() != Ids{}.size()) reader.Fail("needs three nodes \"slot\"");
  for (Node* node : nodes) {
    slots_.push_back({node, node->GetInChildren<FighterFigure>(), node->GetInChildren<TintGroup>(),
                      node->GetInChildren<Text>()});
  }
  // The template lists the leader last, but the ids put it first, so after this slot 0 is the
  // leader's.
  std::ranges::reverse(slots_);
}

void Lineup::CharUI::Show(FighterKind kind, int id, std::string_view skin, const std::string& caption) const {
  spineChar->Show(kind, id, skin);
  light->color = FighterLooks::ColorOf(kind, id);
  // The caption is optional: a slot may have no text.
  if (name) name->SetText(caption);
}

void Lineup::ShowHeroes(const Ids& ids) const {
  for (size_t i = 0; i < ids.size(); ++i) {
    slots_[i].slot->SetActive(ids[i] >= 0);
    // An empty place is hidden and skipped before the lookup, which needs a real id.
    if (ids[i] < 0) continue;
    const HeroDataRecord& hero = ConfigDataManager::Hero(ids[i]);
    slots_[i].Show(FighterKind::Hero, ids[i], hero.getSkin(), hero.name);
  }
}

void Lineup::ShowOpponents(const Ids& ids) const {
  for (size_t i = 0; i < ids.size(); ++i) {
    slots_[i].slot->SetActive(ids[i] >= 0);
    if (ids[i] < 0) continue;
    const ConfigFighterRecord& fighter = ConfigDataManager::I().configFighterNPC[ids[i]];
    slots_[i].Show(FighterKind::Computer, ids[i], fighter.skin_name, fighter.DisplayName());
  }
}

void Lineup::Conceal(bool isConcealed) const {
  for (const CharUI& each : slots_) each.spineChar->SetSilhouette(isConcealed);
}

void Lineup::ShowOff() const {
  // Only the leader performs, and only when its place is filled.
  if (slots_.front().slot->IsActive()) slots_.front().spineChar->Perform("idle_Show");
}

}  // namespace ink
