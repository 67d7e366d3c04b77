#pragma once

#include "core/config/DaxoDataTable.h"
#include "core/heroes/HeroDataRecord.h"

namespace ink {

/// The playable heroes. A hero's id is the index of its row.
struct ConfigHeroData : DaxoDataTable<HeroDataRecord> {
  void Load(const Data& table);
};

}  // namespace ink
