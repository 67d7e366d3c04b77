#pragma once

#include <vector>

#include "core/match/GameMode.h"
#include "gui/views/View.h"

namespace ink {

class FighterList;
class Image;
class Text;

/// What the two pickers of a single fight share: the coins, the hero cards, the stage, and the difficulty
/// with its reward. Their templates include "ui/arcade/parts/Picker".
class FightPicker : public View {
 public:
  void Load(TemplateReader& reader) override;
  void Setup(const ViewParams* viewParams) override;
  void WalkedIn() override;
  void WalkedOut() override;

  /// To the main menu.
  void OnBack() override;

 protected:
  /// An override calls this one too.
  void OnCreate() override;

  /// Makes this the stage of the fight, and shows it.
  virtual void SelectStage(int stage);

  /// Goes on to the boosters, or straight into a trial fight.
  void StartFight() const;

  Handle<FighterList> fighterListContent;
  Handle<Text> txtTitleMode;

 private:
  void OnChangeStage();
  void OnChangeDifficult();
  void OnSelectDifficult(int dif);
  void ShowDifficulty() const;

  Handle<Text> LBL_BRELLE;
  Handle<Image> stageImage_;
  Handle<Text> stageName;
  Handle<Text> txtMode;
  Handle<Text> txtReward;
  Handle<Node> objSelectMode;
  std::vector<Handle<Node>> objModeActive;
  GameDifficult currentDifficult = GameDifficult::EASY;
};

/// The name of a difficulty, as a key of the text table.
std::string DifficultyKey(GameDifficult difficult);

}  // namespace ink
