/*
 * Builds a list of distinct names by drawing a source for each name and then drawing from it until
 * something new comes up. The "/" lists are split once, before the first draw.
 */
#include "progression/ladder/FLBNameData.h"

#include <sstream>

#include "core/util/CollectionUtil.h"

namespace ink {
namespace {

constexpr int kShortestName = 3;
constexpr int kLongestName = 14;
/// After this many repeats a source counts as used up.
constexpr int kMaxDraws = 1000;

std::vector<std::string> Split(const std::string& list) {
  std::vector<std::string> entries;
  std::istringstream text(list);
  // Two separators in a row give an empty entry, while one at the very end adds none.
  for (std::string entry; std::getline(text, entry, '/');) entries.push_back(entry);
  return entries;
}

std::string RandomLetters(const std::string& letters) {
  // The upper bound is exclusive, hence the + 1. Without letters the name is empty, and GetNames
  // skips it.
  std::string name(letters.empty() ? 0 : static_cast<size_t>(Random::Range(kShortestName, kLongestName + 1)),
                   ' ');
  for (char& letter : name) letter = CollectionUtil::GetRandom(letters);
  return name;
}

}  // namespace

std::vector<std::string> FLBNameData::GetNames(int totalName) const {
  const std::vector<std::string> whole = Split(namesList);
  const std::vector<std::string> firsts = Split(names1);
  const std::vector<std::string> seconds = Split(names2);
  const auto draw = [&](int source) {
    // The weights lie end to end: with 1, 1 and 1, source 0 takes letters, 1 a whole name and 2
    // two halves.
    if (source < nameRandomSourceNum) return RandomLetters(nameRandomSource);
    if (source < nameRandomSourceNum + namesListNum) return CollectionUtil::GetRandom(whole);
    const std::string first = CollectionUtil::GetRandom(firsts);
    return first + CollectionUtil::GetRandom(seconds);
  };

  std::vector<std::string> names;
  for (int wanted = 0; wanted < totalName; ++wanted) {
    // Drawn once per name and kept for all its attempts, so repeats do not shift the proportions.
    // If every attempt fails, the list ends up one name shorter.
    const int source = Random::Range(0, nameRandomSourceNum + namesListNum + names1_2Num);
    for (int attempt = 0; attempt < kMaxDraws; ++attempt) {
      std::string name = draw(source);
      if (name.empty() || std::ranges::find(names, name) != names.end()) continue;
      names.push_back(std::move(name));
      break;
    }
  }
  return names;
}

}  // namespace ink
