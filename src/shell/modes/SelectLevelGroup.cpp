/*
 * Builds one chapter's path of levels from a template and turns a tap on a level into the chosen
 * fight. Create returns an inactive group, and Show fills the nodes, road and marker from saved
 * progress for one difficulty. A tap writes the mode, level and map to shared play state, opens
 * the booster dialog and only then raises onSelected, so a subscriber can attach its own close
 * callback to that dialog.
 */
#include "shell/modes/SelectLevelGroup.h"

#include "battle/match/GameManager.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/TemplateReader.h"
#include "shell/modes/Campaign.h"
#include "shell/modes/LineFXMap.h"
#include "shell/modes/SelectLevelNode.h"

namespace ink {

INK_COMPONENT(SelectLevelGroup);

SelectLevelGroup& SelectLevelGroup::Create(int chapter, Node& parent) {
  // The group takes its mapId from the template rather than from chapter, so the two must agree:
  // chapter 0 loads ui/Map/Map1, whose mapId has to be 0.
  const Template& path = Template::Load("ui/Map/Map" + std::to_string(chapter + 1));
  return *path.InstantiateInactive(&parent).Get<SelectLevelGroup>();
}

void SelectLevelGroup::Load(TemplateReader& reader) {
  reader.Require("mapId", mapId);
  reader.BindAll("level", levelNodes);
  reader.Bind("road", road_);
  reader.Bind("objTargetLevel", objTargetLevel);
  reader.Handler("OnSelectLevel", &SelectLevelGroup::OnSelectLevel);
  if (levelNodes.size() != GameConfig::LEVELS_PER_MAP) reader.Fail("needs a node for each level");
}

void SelectLevelGroup::Show(int dif) {
  // Hidden nodes are at rest, while shown ones may be in the middle of their entrance.
  Hide();
  std::vector<Vec2> places;
  for (SelectLevelNode* node : levelNodes) {
    node->Show(mapId, dif);
    places.push_back(node->GetNode().Position());
  }
  road_->OnShow(places, Campaign::CompletedLevels(mapId));
  OnHLTargetLevel();
  isSelected = false;
  SetActive(true);
}

Node* SelectLevelGroup::Target() const {
  const std::optional<int> level = Campaign::NextLevel(mapId);
  // Levels index levelNodes directly, so the nodes must be bound in level order.
  return level ? &levelNodes[static_cast<size_t>(*level)]->GetNode() : nullptr;
}

void SelectLevelGroup::OnHLTargetLevel() const {
  const Node* target = Target();
  objTargetLevel->SetActive(target != nullptr);
  if (!target) return;
  objTargetLevel->SetPosition(target->Position());
  objTargetLevel->SetScale(target->Scale());
}

void SelectLevelGroup::OnSelectLevel(int level) {
  if (std::exchange(isSelected, true)) return;
  GameManager& game = GameManager::I();
  // The mode comes first: it decides which cursor is written.
  game.gameMode = GameMode::VERSUS;
  PlayState::I().LevelSelected() = level;
  PlayState::I().MapSelected() = mapId;
  game.SetNPCThisLevel();
  PlaySound(MenuSoundIndex::CLICK);
  DialogManager::Show(DialogIndex::BoosterDialog);
  // The callback may run after this group is destroyed, hence the handle that is tested before
  // use.
  DialogManager::AddOnCloseCallback([self = Handle<SelectLevelGroup>(this)] {
    if (self) self->isSelected = false;
  });
  onSelected.Raise();
}

}  // namespace ink
