#pragma once

#include "platform/base/Enum.h"

namespace ink {

/// A fighter's rank, lowest first. The value is a factor of prices; the name is shown and is part of stored
/// keys.
INK_ENUM(ERank, dd, D, C, B, A, S, SS, L, SL, Z);

constexpr int RankValue(ERank rank) { return static_cast<int>(rank); }

}  // namespace ink
