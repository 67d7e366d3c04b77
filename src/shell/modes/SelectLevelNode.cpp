/*
 * Fills one level's node with its first opponent's portrait, its number, its lock and two rows of
 * stars, read from config and saved progress each time Show runs. The label and the reward are
 * optional parts of the template, so Show tests both before use.
 */
#include "shell/modes/SelectLevelNode.h"

#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Button.h"
#include "shell/modes/Campaign.h"
#include "shell/widgets/Portraits.h"

namespace ink {

INK_COMPONENT(SelectLevelNode);

void SelectLevelNode::Load(TemplateReader& reader) {
  reader.Require("levelId", levelId);
  reader.BindOwn(btnNode);
  reader.Bind("imgIcon", imgIcon);
  reader.BindOptional("txtLevel", txtLevel);
  reader.BindOptional("objReward", objReward);
  reader.Bind("starRows", starRows_);
  reader.BindAll("imgStar", imgStars);
  reader.BindAll("imgHardStar", imgHardStars);
  // Fails when both sides match: a boss level without objReward gives true == true, and an
  // ordinary level with one gives false == false.
  if (IsBossLevel(levelId) == !objReward) reader.Fail("bosses, and only they, stand at levels 4, 9 and 14");
}

void SelectLevelNode::Show(int mapId, int dif) {
  const DataManager& data = DataManager::I();
  const ConfigTables& tables = ConfigDataManager::I();
  const int opponent = Campaign::Opponents(mapId, levelId).front();
  // charId starts at -1, so the first Show sets the portrait, and later ones do so only when the
  // opponent differs.
  if (std::exchange(charId, opponent) != opponent) {
    ShowPortrait(*imgIcon, tables.configFighterNPC.GetSpriteNPC(charId));
  }
  if (txtLevel) txtLevel->SetText(FormatText("{0}-{1}", mapId + 1, levelId + 1));
  btnNode->SetInteractable(data.OnGetUnlockLevel(levelId, dif, mapId) == 1);

  // Completion is read on Easy even when dif is Hard. The reward and the stars therefore take
  // turns and are never visible together.
  const bool isCompleted = data.GetCompletedLevel(levelId, Campaign::kEasy, mapId);
  if (objReward) objReward->SetActive(!isCompleted);
  starRows_->SetActive(isCompleted);
  ShowStars(imgStars, Campaign::kEasy, mapId);
  ShowStars(imgHardStars, Campaign::kHard, mapId);
}

void SelectLevelNode::ShowStars(const std::vector<Handle<Image>>& stars, int dif, int mapId) const {
  const char* lit = dif == Campaign::kEasy ? "icons/star" : "map/star_hard";
  for (int star = 0; Image * image : stars) {
    image->SetSprite(DataManager::I().GetStarLevel(levelId, dif, mapId, star++) ? lit : "icons/star_empty");
  }
}

}  // namespace ink
