/*
 * Keeps the counters of a menu's top bar current and tells DialogManager where flying rewards
 * should land. While enabled, the bar redraws on every OnItemChange and republishes its icons'
 * positions each frame. The buttons open the matching shop or dialog.
 */
#include "shell/menu/TopUIMenu.h"

#include <fmt/core.h>

#include "battle/match/GameManager.h"
#include "core/save/DataManager.h"
#include "core/time/CurrentUser.h"
#include "gui/Prompts.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"

namespace ink {

INK_COMPONENT(TopUIMenu);

void TopUIMenu::Load(TemplateReader& reader) {
  // Each counter's template node holds a "value" and an "icon" beneath its id.
  const auto bind = [&](const std::string& id, Counter& counter) {
    reader.Bind(id + "/value", counter.value);
    reader.Bind(id + "/icon", counter.icon);
  };
  bind("coins", coins_);
  bind("gems", gems_);
  bind("lives", lives_);
  // On a bar without spin tickets both handles stay empty, and the later uses test them.
  if (GetNode().Find("spinTickets")) bind("spinTickets", spinTickets_);
  reader.Bind("gemsDoubled", objX2);
  reader.Handler("OnShowCoinPacks", OnShowCoinPacks);
  reader.Handler("OnShowGemPacks", OnShowGemPacks);
  reader.Handler("OnShowTicket", OnShowTicket);
  reader.Handler("OnShowTicketSpin", OnShowTicketSpin);
}

void TopUIMenu::OnEnable() {
  // Draws at once, since changes made while the bar was disabled were not heard.
  OnRefreshItem();
  DataManager::I().OnItemChange.Subscribe(this, [this] { OnRefreshItem(); });
  PublishTargets();
}

void TopUIMenu::OnDisable() {
  // Asks for the existing manager instead of I(), because at shutdown it may be gone before the
  // bar is disabled.
  if (DataManager* data = DataManager::Existing()) data->OnItemChange.Unsubscribe(this);
}

void TopUIMenu::OnRefreshItem() const {
  const DataManager& data = DataManager::I();
  objX2->SetActive(GameManager::isHasX2Gem());
  coins_.value->SetNumber(data.brell());
  gems_.value->SetNumber(data.diamond());
  lives_.value->SetText(
      fmt::format("{}/{}", CurrentUser::main().lifeSystem.LifeCurrent(), LifeSystemTask::MaxLife));
  if (spinTickets_.value) spinTickets_.value->SetNumber(data.ticket_spin());
}

// Every frame, so that the targets follow a resized window. The bar enabled last writes last.
void TopUIMenu::PublishTargets() const {
  DialogManager& dialogs = DialogManager::I();
  dialogs.vtTargetCoin = coins_.icon->WorldPosition();
  dialogs.vtTargetDiamond = gems_.icon->WorldPosition();
  dialogs.vtTargetDogtag = lives_.icon->WorldPosition();
  // A bar without this counter leaves the target as the last bar that had one set it.
  if (spinTickets_.icon) dialogs.vtTargetTicketSpin = spinTickets_.icon->WorldPosition();
}

void TopUIMenu::OnShowCoinPacks() {
  PlaySound(MenuSoundIndex::CLICK);
  Prompts::OpenShop(PopupIapParams::TypePopup::COINS);
}

void TopUIMenu::OnShowGemPacks() {
  PlaySound(MenuSoundIndex::CLICK);
  Prompts::OpenShop(PopupIapParams::TypePopup::GEMS);
}

void TopUIMenu::OnShowTicket() {
  PlaySound(MenuSoundIndex::CLICK);
  DialogManager::Show(DialogIndex::PopupLife);
}

void TopUIMenu::OnShowTicketSpin() {
  PlaySound(MenuSoundIndex::CLICK);
  DialogManager::Show(DialogIndex::PopupTicketSpin);
}

}  // namespace ink
