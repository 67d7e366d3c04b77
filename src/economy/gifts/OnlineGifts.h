#pragma once

#include <string>

#include "core/config/CurrencyType.h"
#include "economy/grants/Item.h"

/// The rules of the two chains of online gifts. The timed chain opens one gift for every four minutes of
/// play; a gift of the video chain opens once its timed partner and the video gift before it are collected.
namespace ink::OnlineGifts {

inline constexpr int kWaitSeconds = 240;

enum class ItemState { COLLECTED, TIMER_COUNTDOWN, WAIT_COLLECT, WAIT_COUNTDOWN };

ItemState TimedState(int row);
ItemState VideoState(int row);

/// Until the gift that is counting down opens.
int SecondsLeft();

/// Throws `std::invalid_argument` for a currency that cannot be a gift.
Item ItemOf(CurrencyType currency, int value);

/// Coins and gems grow with the furthest chapter.
Item Grown(Item base);

void MarkTimedCollected(int row);
void MarkVideoCollected(int row);

/// Grants a gift of either chain, or a free gift, through the grant dialog. Stones are of a random common
/// tier.
void Hand(Item gift, const std::string& location, bool isX2);

}  // namespace ink::OnlineGifts
