#pragma once

#include "gui/dialogs/BaseDialog.h"

namespace ink {

class Button;
class CardConvert;
class CardHero;
class MergeSplitStone;
class ScrollView;
class Text;
class Toggle;
class TutorialView1;

/// Trades a fragment of one hero for a fragment of another, for gems or for a video, and hosts the tabs that
/// merge and split stones. Its first opening guides the player through one free trade.
class PopupConvert : public BaseDialog {
 public:
  static constexpr int kConvertTab = 0;
  static constexpr int kMergeTab = 1;
  static constexpr int kSplitTab = 2;

  /// The tab of the next opening, and of that one only.
  static int& idTab();

  void Load(TemplateReader& reader) override;
  void Setup(const DialogParams&) override;
  void WalkIn() override;
  void WalkOut() override;
  bool IsTutorial() const override;

 private:
  void OnCreate() override;

  void GoToPanel(int panelNumber);
  void ShowPanel(int panelNumber) const;
  void OnRefreshItem() const;
  void ShowTrade() const;
  void ShowPrice(bool isFree) const;
  void OnSelectCardConvert(bool isTarget);
  void OnSwitchTarget(bool isTarget);
  void OnSelectCard(int id);

  int Price() const;
  /// Each tells the player what is missing when it answers false.
  bool RequireHeroes() const;
  bool RequireFragment() const;
  void OnConvertGold();
  void OnConvertVideo();
  void OnConvertSuccess() const;

  /// Whether a tap on a hero fills the second card.
  bool isCardConvertTarget = false;
  std::vector<Handle<CardHero>> cardHero;
  Handle<CardConvert> cardConvert1;
  Handle<CardConvert> cardConvert2;
  Handle<Button> btnConvertVideo;
  Handle<Text> txtCoinConvert;
  Handle<Text> txtVideoConvert;
  Handle<Text> txtNote;
  Handle<Text> txtTitle;
  std::vector<Handle<Toggle>> toggles;
  Handle<Node> objFragment;
  Handle<ScrollView> tfScrollViewFragment;
  Handle<MergeSplitStone> mergeSplit;
  Handle<TutorialView1> tutorialView;
};

}  // namespace ink
