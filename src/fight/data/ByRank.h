#pragma once

#include <algorithm>
#include <vector>

namespace ink {

/// The entry of a non-empty list for a rank-up count; the last one serves every higher rank.
template <class T>
const T& AtRank(const std::vector<T>& entries, int rankUp) {
  return entries.at(static_cast<size_t>(std::min(std::max(rankUp, 0), static_cast<int>(entries.size()) - 1)));
}

}  // namespace ink
