#pragma once

#include "platform/base/Enum.h"

namespace ink {

/// The kinds of item that prices and rewards name. BRELLE is coins, ADS and DIRECT_ADS are prices paid in
/// rewarded videos, and IAP is a price in real money.
INK_ENUM(CurrencyType, BRELLE, FRAGMENT, ADS, DIRECT_ADS, COMMING_SOON, NOEL_GIFT, GEM, KEY_EPIC, KEY_COMMON,
         STONE, TICKET_SPIN, IAP);

}  // namespace ink
