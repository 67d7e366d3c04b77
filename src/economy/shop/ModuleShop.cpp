/*
 * Shows the saved fragment notes as six cells, marks the bought ones, and sells a fresh draw for
 * gems. A purchase comes back from a cell through the callback that ShowIconShop hands it; OnBuy
 * then marks the note, saves, and repaints. The notes in DataManager are what counts: purchase,
 * reset and change of day all end in ShowIconShop, which draws each cell from them again.
 */
#include "economy/shop/ModuleShop.h"

#include <array>

#include "core/save/DataManager.h"
#include "core/time/CurrentUser.h"
#include "economy/shop/iconShop.h"
#include "gui/Prompts.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"

namespace ink {
namespace {

using enum CellPrice;

// The price goes with the place, not with the hero: cells 1 and 2 cost gems, and cells 0, 3, 4 and
// 5 a video. The length also sets how many cells Load binds.
constexpr std::array<CellPrice, ShopFragmentData::kCells> kCellPrices{Video, Gems, Gems, Video, Video, Video};

}  // namespace

INK_COMPONENT(ModuleShop);

bool ModuleShop::checkNote() { return !DataManager::I().fragmentData.listFragment.front().isBuy; }

void ModuleShop::Load(TemplateReader& reader) {
  reader.Require("priceReset", priceReset);
  reader.Bind("constent", constent);
  reader.Bind("txtTimerReset", txtTimerReset);
  for (size_t i = 0; i < kCellPrices.size(); ++i)
    reader.Bind("cell" + std::to_string(i), shopItems.emplace_back());
  reader.Handler("OnResetShop", &ModuleShop::OnResetShop);

  Handle<Text> price;
  reader.Bind("btnReset/label", price);
  price->SetNumber(priceReset);
}

void ModuleShop::OnCreate() {
  // A video may double a fragment while the panel waits below the grant dialog.
  DataManager::I().OnItemChange.Subscribe(this, [this] {
    if (IsRunning()) ShowIconShop();
  });
}

void ModuleShop::OnEnable() {
  ShowIconShop();
  // Fills in the countdown at once, instead of leaving the old text until the next update.
  Update();
}

void ModuleShop::Update() {
  // Catches a day that turns while the panel is open, when OnEnable does not run again.
  if (day_.HasDayChanged()) ShowIconShop();
  txtTimerReset->SetText(CurrentUser::main().onedaySchedule.GetTimerMinutesAndHourAndSecond());
}

void ModuleShop::ShowIconShop() {
  const DataManager& data = DataManager::I();
  for (int i = 0; i < std::ssize(shopItems); ++i)
    shopItems[i]->OnShow(
        i, data.fragmentData.listFragment.at(i), [this](int id) { OnBuy(id); }, kCellPrices[i]);
}

void ModuleShop::OnBuy(int shopId) {
  DataManager::I().fragmentData.listFragment.at(shopId).isBuy = true;
  DataManager::I().SaveFragmentData();
  ShowIconShop();
}

void ModuleShop::OnResetShop() {
  DataManager& data = DataManager::I();
  // A balance equal to the price is enough. With less, nothing is spent or redrawn, and the shop
  // opens at its gems.
  if (data.diamond() < priceReset) return Prompts::OpenShop(PopupIapParams::TypePopup::GEMS);
  data.SpendDiamond(priceReset, "ModuleShop");
  data.OnNewDataShopFragment();
  ShowIconShop();
  // The new cells are dealt in, as they are when the panel opens.
  constent->SetActive(false);
  constent->SetActive(true);
}

}  // namespace ink
