#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/heroes/ETalent.h"

namespace ink {

class Data;

struct ConfigTalentDataNode {
  /// The talent's own name, set when the table loads.
  std::string name;
  ETalent talent = ETalent::STRENGTH;
  /// By level, from 0.
  std::vector<float> values;
};

/// What each talent is worth at each level. A talent or a level that the table lacks is worth 0.
struct ConfigTalentData {
  void Load(const Data& table);

  float GetTalentValue(ETalent talent, int level) const;
  /// At the player's level of the talent.
  float GetTalentValue(ETalent talent) const;
  float GetTalentMax(ETalent talent) const;
  int GetTalentMaxLevel(ETalent talent) const;
  bool IsTalentMaxLevel(ETalent talent) const;
  /// The coin price of the player's next upgrade.
  int UpgradeCoin() const;
  /// The upgrades that it takes to master every talent.
  int MaxTalentsUpgrade() const;

  int upgradeCoinBase = 0;
  float upCoinRate = 0.0f;
  std::vector<ConfigTalentDataNode> talentDatas;

 private:
  std::span<const float> ValuesOf(ETalent talent) const;
};

}  // namespace ink
