#pragma once

#include <cstdint>

#include "battle/match/Formulas.h"

namespace ink {

struct HeroDataRecord;

/// The four figures by which the menus describe a hero, as the player reads them.
struct HeroFigures {
  std::int64_t hp = 0;
  int attack = 0;
  CritFigures crit;

  static HeroFigures Now(const HeroDataRecord& hero);
  static HeroFigures AtNextLevel(const HeroDataRecord& hero);
  static HeroFigures AtNextRank(const HeroDataRecord& hero);
  /// What a locked hero could become.
  static HeroFigures AtBest(const HeroDataRecord& hero);
};

}  // namespace ink
