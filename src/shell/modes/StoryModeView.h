#pragma once

#include <vector>

#include "core/match/GameMode.h"
#include "gui/views/View.h"

namespace ink {

class Animator;
class FighterFigure;
class FighterList;
class HeroUIManager;
class Image;
class Text;

/// One campaign level: a hero picker, the opponent, a four-step difficulty that is only shown, and the way on
/// to the pre-fight dialog.
class StoryModeView : public View {
 public:
  /// The fighter who belongs to a level of the story.
  static int GetFighter(int level);

  void Load(TemplateReader& reader) override;
  void Setup(const ViewParams* viewParams) override;
  void WalkedIn() override;
  void WalkedOut() override;
  void OnBack() override;

 private:
  void OnCreate() override;
  void OnStart() override;
  Routine ShowGuidance();
  void OnChooseFighter(int chooseIndex) const;
  void OnChooserP2() const;
  void OnRefreshItem() const;
  void OnChangeDifficult();
  void OnSelectDifficult(int dif);
  void StartGame();

  Handle<Text> txtCoin;
  Handle<Text> txtGem;
  Handle<FighterList> fighterListContent;
  Handle<HeroUIManager> P1Image;
  Handle<FighterFigure> P2Image;
  Handle<Text> txtNameP1;
  Handle<Text> txtNameP2;
  Handle<Image> imgRank;
  Handle<Text> txtMode;
  Handle<Node> objSelectMode;
  std::vector<Handle<Text>> txtDifs;
  Handle<Animator> animSeletHero;
  Handle<Node> tfArrow;
  Handle<Text> txtLevel;
  Handle<Node> panelBlock;

  GameDifficult currentDifficult = GameDifficult::EASY;
  bool isShowSelectDif = false;
};

}  // namespace ink
