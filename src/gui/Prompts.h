#pragma once

#include <string>
#include <string_view>

#include "gui/dialogs/DialogIndex.h"
#include "gui/dialogs/PopupIapParams.h"
#include "platform/base/Event.h"

/// The messages and detours that many screens share. None of them plays a sound.
namespace ink::Prompts {

void Message(std::string text);

void OpenShop(PopupIapParams::TypePopup panel);

/// "Not enough …", with an option that leads to where more can be had. `itemKey` names the item and
/// `optionKey` the option's label, both as localization keys.
void NotEnough(std::string_view itemKey, Action option, std::string_view optionKey = "Heroes.Go");

/// The same, leading to the shop.
void NotEnoughCoins(std::string_view optionKey = "Heroes.Go");
void NotEnoughGems(std::string_view optionKey = "Heroes.Go");

/// The fragment-progress message, which points to the chests and the converter.
void NotEnoughFragments(int held, int needed);

/// Names the campaign level that opens `feature`, with an option that leads to the map.
void LockedFeature(int level, int chapter, const std::string& feature);

/// Shows one sale offer, drawn by weight; `combo` is the dialog that stands for the combo packs.
void SaleOffer(DialogIndex combo = DialogIndex::PopupComboPelgrin);

/// Whether one of the two remove-ads offers has not been taken, and the showing of the first such.
bool IsRemoveAdsLeft();
void RemoveAdsOffer();

/// Shows the infinity offer unless it has been taken.
void InfinityOffer();

/// Whether a chest can be opened now, which earns the shop its notice dot.
bool IsChestWaiting();

}  // namespace ink::Prompts
