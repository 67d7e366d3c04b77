/*
 * Loads the value of each talent by level and answers questions about values, top levels and the
 * upgrade price. Lookups go through ValuesOf, whose empty result stands for a talent without a
 * row. The methods that take no level, and the price, read the player's progress from DataManager.
 */
#include "core/config/ConfigTalentData.h"

#include "core/config/TableRows.h"
#include "core/save/DataManager.h"
#include "platform/base/Saturate.h"

namespace ink {

void ConfigTalentData::Load(const Data& table) {
  table.Require("upgradeCoinBase", upgradeCoinBase);
  table.Require("upCoinRate", upCoinRate);
  for (const Data& row : TableRows::Exactly(table["talentDatas"], kTalentCount)) {
    ConfigTalentDataNode node;
    row.Require("talent", node.talent);
    // Works as a duplicate test because a stored row has at least one value, so an empty result
    // means the talent is new.
    if (!ValuesOf(node.talent).empty()) row["talent"].Fail("an earlier row has this talent");
    node.name = ToString(node.talent);
    for (const Data& value : TableRows::AtLeast(row["values"], 1)) node.values.push_back(value.As<float>());
    talentDatas.push_back(std::move(node));
  }
}

std::span<const float> ConfigTalentData::ValuesOf(ETalent talent) const {
  const auto node = std::ranges::find(talentDatas, talent, &ConfigTalentDataNode::talent);
  // The span points into talentDatas and is good only while that list stays unchanged.
  return node == talentDatas.end() ? std::span<const float>() : node->values;
}

float ConfigTalentData::GetTalentValue(ETalent talent, int level) const {
  const std::span<const float> values = ValuesOf(talent);
  return level >= 0 && level < std::ssize(values) ? values[level] : 0.0f;
}

float ConfigTalentData::GetTalentValue(ETalent talent) const {
  return GetTalentValue(talent, DataManager::I().GetTalentLevel(talent));
}

float ConfigTalentData::GetTalentMax(ETalent talent) const {
  return GetTalentValue(talent, GetTalentMaxLevel(talent));
}

int ConfigTalentData::GetTalentMaxLevel(ETalent talent) const {
  // Levels start at 0, so six values make 5 the top level. A talent without a row would give -1,
  // which is raised to 0.
  return std::max(0, static_cast<int>(ValuesOf(talent).size()) - 1);
}

bool ConfigTalentData::IsTalentMaxLevel(ETalent talent) const {
  return DataManager::I().GetTalentLevel(talent) >= GetTalentMaxLevel(talent);
}

int ConfigTalentData::UpgradeCoin() const {
  const auto upgrades = static_cast<float>(DataManager::I().GetTalentUpgradeCount());
  // The price grows in a straight line with the upgrades already bought: a base of 100 and a rate
  // of 0.5 cost 250 after three. The saturating sum stops at the integer limit instead of
  // overflowing.
  return SaturatingAdd(upgradeCoinBase,
                       TruncateToInt(upCoinRate * static_cast<float>(upgradeCoinBase) * upgrades));
}

int ConfigTalentData::MaxTalentsUpgrade() const {
  int upgrades = 0;
  for (const ConfigTalentDataNode& node : talentDatas) upgrades += static_cast<int>(node.values.size());
  return upgrades;
}

}  // namespace ink
