#pragma once

#include "core/config/CurrencyType.h"
#include "gui/views/View.h"

namespace ink {

class Animator;
class Button;
class HeroButtons;
class HeroFx;
class HeroUIManager;
class InforHero;
class SelectHeroShop;
class ShopItem;
class SnapScroll;
class Template;
class Text;
class UnlockStats;
struct HeroDataRecord;

/// The hero screen: a snapping row of every hero's card, and the hero in the middle of that row large, with
/// the buttons that unlock, advance and field it. The advancing half is in ShopViewAdvance.cpp.
class ShopView : public View {
 public:
  void Setup(const ViewParams* viewParams) override;
  void WalkedIn() override;
  void WalkedOut() override;
  void Refresh() override;
  void OnBack() override;

  void Load(TemplateReader& reader) override;

 private:
  void OnCreate() override;
  const HeroDataRecord& Selected() const;
  void InitShopItem(int heroId);
  void ArmGuidance();
  void OnSelectItem();
  void ShowSelected();
  void CheckButtonSelect();

  // The team.
  void OnButtonSelectHero(int slot);
  void OnButtonSelect();
  /// `id` counts the slots from 0.
  void OnSelectSlot(int id);
  void OnSelectHero();

  // The ways out.
  void OnShowInfoRank();
  void OnIAP();
  void OnTrial();

  // Advancing the hero.
  void UnlocFighter(CurrencyType currencyType);
  void Unlock(const HeroDataRecord& hero, bool isByVideo);
  void OnUpgradeHero();
  void OnRankup();
  void OnEventFxUpgrade();

  const Template* cardTemplate_ = nullptr;
  Handle<SnapScroll> magnetic;
  std::vector<Handle<ShopItem>> shopItems;
  std::vector<Handle<SelectHeroShop>> selectHeroShops;
  Handle<Button> btnSelect;
  Handle<Text> txtBtnSelect;
  Handle<Node> btnTrial;
  Handle<HeroUIManager> heroUI;
  Handle<Animator> arrival_;
  Handle<HeroFx> fxUpgrade;
  Handle<InforHero> inforHero;
  Handle<UnlockStats> stats;
  Handle<HeroButtons> buttons_;
  /// Keeps touches away while the effect plays.
  Handle<Node> objBlackPanel;
  /// The team slot being edited, from 1.
  int _currentP = 1;
};

}  // namespace ink
