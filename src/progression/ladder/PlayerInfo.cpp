#include "progression/ladder/PlayerInfo.h"

#include <algorithm>

namespace ink {

void FLBTable::Sort() { std::ranges::stable_sort(playerInfos, std::greater(), &PlayerInfo::score); }

}  // namespace ink
