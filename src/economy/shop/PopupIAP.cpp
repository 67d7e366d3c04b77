/*
 * Runs the shop dialog, in which one tab is chosen and only its panel is active. Setup takes the
 * first panel from the request, while taps and the panels' own calls come through GoToPanel; both
 * end in ShowPanel. The dots of gems, coins and chest are redrawn by ShowCoin when items change,
 * as the dialog walks in, and once a second while it is shown.
 */
#include "economy/shop/PopupIAP.h"

#include "core/save/DataManager.h"
#include "core/time/CurrentUser.h"
#include "economy/shop/ModuleShop.h"
#include "fight/look/FighterFigure.h"
#include "gui/Prompts.h"
#include "gui/Sounds.h"
#include "gui/dialogs/CloseWithClick.h"
#include "gui/widgets/TutorialView1.h"
#include "platform/base/Time.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/ui/Toggle.h"

namespace ink {

INK_COMPONENT(PopupIAP);

void PopupIAP::Load(TemplateReader& reader) {
  BaseDialog::Load(reader);
  // The order must be that of TypePopup, since ShowPanel and ShowDot use the enum's value as an
  // index into tabs_. A name moved here without the enum would open the wrong panel.
  for (const std::string name : {"Packs", "Gems", "Coins", "Chest", "Fragment"}) {
    Tab& tab = tabs_.emplace_back();
    reader.Bind("tab" + name, tab.toggle);
    reader.Bind("tab" + name + "/label", tab.caption);
    reader.Bind("tab" + name + "/dot", tab.dot);
    reader.Bind("panel" + name, tab.panel);
  }
  reader.Bind("txtTitle", txtTitle);
  reader.Bind("panelCoins/keeper", skeletonCoin);
  reader.Bind("panelGems/keeper", skeletonGem);
  reader.Bind("tutorialKey", guidance_);
  reader.Require("colorsNameTab", colorsNameTab);
  reader.Require("skin", skin);
  // ShowPanel and Setup pick from these lists with the index 0 or 1, so a template with another
  // count is refused at loading.
  if (colorsNameTab.size() != 2 || skin.size() != 2) reader.Fail("needs two colours and two skins");
  reader.Handler("GoToPanel", &PopupIAP::OnTab);
  reader.Handler("Back", CloseWithClick);
}

void PopupIAP::OnCreate() {
  DataManager::I().OnItemChange.Subscribe(this, [this] {
    if (isShow) ShowCoin();
  });
}

void PopupIAP::Setup(const DialogParams& params) {
  const auto* request = params.As<PopupIapParams>();
  // Parameters of another type name no panel, so the dialog switches itself off instead of
  // guessing one.
  if (!request) return SetActive(false);
  const std::string& look = skin[CurrentUser::main().x2SuperSaleSchedule.IsCounDown() ? 1 : 0];
  skeletonCoin->SetSkin(look);
  skeletonGem->SetSkin(look);
  ShowPanel(request->targetPanel);
  // ShowCoin leaves this dot out, so it keeps its state until the next Setup.
  ShowDot(TypePopup::FRAGMENT, ModuleShop::checkNote());
}

void PopupIAP::WalkIn() {
  BaseDialog::WalkIn();
  ShowCoin();
}

bool PopupIAP::IsTutorial() const { return guidance_->isTutorialRunning(); }

void PopupIAP::OnDisable() {
  // Otherwise the last panel would wake with the next showing, before `Setup` has chosen one.
  for (const Tab& tab : tabs_) tab.panel->SetActive(false);
  BaseDialog::OnDisable();
}

// The dots wait for timers too, which raise no event when they run out.
void PopupIAP::Update() {
  const auto second = static_cast<long long>(Time::UnscaledNow());
  // The second is stored even while the dialog is hidden. Frames at 12.1 and 12.9 both give 12, so
  // the later one draws nothing; the frame at 13.0 draws again.
  if (std::exchange(dotsDrawnAt_, second) != second && isShow) ShowCoin();
}

void PopupIAP::GoToPanel(TypePopup panelNumber) {
  PlaySound(MenuSoundIndex::CLICK);
  // Setup calls ShowPanel directly, which is why opening the shop makes no click.
  ShowPanel(panelNumber);
}

void PopupIAP::ShowPanel(TypePopup target) const {
  const Tab& chosen = tabs_.at(static_cast<size_t>(target));
  for (const Tab& tab : tabs_) {
    // Compared by address, which works because both references point into tabs_.
    const bool isChosen = &tab == &chosen;
    tab.toggle->SetOn(isChosen);
    tab.toggle->SetInteractable(!isChosen);
    tab.caption->color = colorsNameTab[isChosen ? 0 : 1];
    tab.panel->SetActive(isChosen);
  }
  txtTitle->SetText(chosen.caption->GetText());
}

void PopupIAP::ShowCoin() const {
  const CurrentUser& user = CurrentUser::main();
  // Either offer is enough for the dot: it goes out only while both schedules are counting down.
  ShowDot(TypePopup::GEMS, !user.freeGemSchedule.IsCounDown() || !user.freeGemVideoSchedule.IsCounDown());
  ShowDot(TypePopup::COINS, !user.freeCoinSchedule.IsCounDown() || !user.freeCoinVideoSchedule.IsCounDown());
  ShowDot(TypePopup::CHEST, Prompts::IsChestWaiting());
}

void PopupIAP::ShowDot(TypePopup tab, bool isShown) const {
  tabs_[static_cast<size_t>(tab)].dot->SetActive(isShown);
}

}  // namespace ink
