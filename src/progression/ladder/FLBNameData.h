#pragma once

#include <string>
#include <vector>

namespace ink {

/// Makes up names for the ladder's name list, from three sources in proportion to their weights. The lists
/// are texts whose entries are separated by "/".
struct FLBNameData {
  /// Distinct names; fewer than asked for when the sources cannot give that many.
  std::vector<std::string> GetNames(int totalName) const;

  /// Letters, of which a name takes 3 to 14.
  std::string nameRandomSource;
  int nameRandomSourceNum = 1;
  /// Whole names.
  std::string namesList;
  int namesListNum = 1;
  /// First and second halves.
  std::string names1;
  std::string names2;
  int names1_2Num = 1;
};

}  // namespace ink
