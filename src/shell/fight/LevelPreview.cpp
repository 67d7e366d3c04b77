/*
 * Fills the preview in one of two ways, and both go through ShowStage, which sets the backdrop and
 * decides which half is visible. ShowLevel takes its opponents and rewards from the campaign's
 * data for a given level, while ShowTeams takes both sides from the ids held in GameManager. The
 * same nodes serve both, so each way sets the silhouettes and the boss mark anew.
 */
#include "shell/fight/LevelPreview.h"

#include "battle/match/GameManager.h"
#include "core/config/ChapterStage.h"
#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "shell/fight/Lineup.h"
#include "shell/modes/Campaign.h"

namespace ink {

INK_COMPONENT(LevelPreview);

void LevelPreview::Load(TemplateReader& reader) {
  reader.Bind("stage", stage_);
  reader.Bind("heroes", heroes_);
  reader.Bind("opponents", opponents_);
  reader.Bind("boss", boss_);
  reader.Bind("objInfoStar", objInfoStar);
  reader.Bind("objLayoutReward", objLayoutReward);
  reader.BindAll("star", stars_);
  reader.Bind("objRewardCoin", coins_.row);
  reader.Bind("objRewardCoin/value", coins_.text);
  reader.Bind("objRewardGem", gems_.row);
  reader.Bind("objRewardGem/value", gems_.text);
  reader.Bind("objRewardHero", fragments_.row);
  reader.Bind("objRewardHero/value", fragments_.text);
}

// A reward of zero hides its whole row. With the prefix "x", an amount of 3 reads "x3".
void LevelPreview::Reward::Show(int amount, std::string_view prefix) const {
  row->SetActive(amount > 0);
  text->SetText(std::string(prefix) + std::to_string(amount));
}

void LevelPreview::ShowLevel(int level, int map) const {
  ShowStage(map, true);
  // Takes the chapter first, unlike the reward and star calls below, which take the level first;
  // both are plain ints, so a swap would still compile.
  opponents_->ShowOpponents(Campaign::Opponents(map, level));
  opponents_->Conceal(false);
  boss_->SetActive(IsBossLevel(level));

  const GameManager& game = GameManager::I();
  coins_.Show(game.GetCoinReward(level, map));
  gems_.Show(game.GetGemReward(level, map));
  fragments_.Show(game.GetHeroReward(level, map), "x");
  // Stars are matched by position, counting from 0 in the order they were bound, and a star not
  // earned at the current difficulty is greyed.
  for (int star = 0; Image * image : stars_) {
    image->greyed = DataManager::I().GetStarLevel(level, game.dif, map, star++) == 0;
  }
}

void LevelPreview::ShowTeams() const {
  const GameMode mode = GameManager::I().gameMode;
  // Every mode is fought on the stage of the chapter last chosen.
  ShowStage(PlayState::I().MapSelected(), false);
  heroes_->ShowHeroes(Lineup::Heroes());
  opponents_->ShowOpponents(Lineup::Opponents());
  // Set to true or false each time, as the silhouette would otherwise stay from an earlier mode.
  opponents_->Conceal(mode == GameMode::ARCADE || mode == GameMode::SURVIVAL);
  boss_->SetActive(mode == GameMode::EVENT_HELVIK);
}

void LevelPreview::ShowStage(int chapter, bool isCampaign) const {
  stage_->SetSprite(FormatText("scene{0}/view", StageOfChapter(chapter)));
  heroes_->SetActive(!isCampaign);
  objInfoStar->SetActive(isCampaign);
  objLayoutReward->SetActive(isCampaign);
}

}  // namespace ink
