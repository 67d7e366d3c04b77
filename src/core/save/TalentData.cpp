/*
 * Builds the unlearned talent list and fits a stored one to the talent table.
 */
#include "core/save/TalentData.h"

#include "core/config/ConfigDataManager.h"

namespace ink {

TalentData::TalentData() {
  // Entry i holds the talent of value i, the order that `Repair` demands.
  for (int index = 0; index < kTalentCount; ++index) talents.push_back({static_cast<ETalent>(index)});
}

bool TalentData::Repair() {
  if (!std::ranges::equal(talents, TalentData().talents, {}, &TalentDataNode::talent,
                          &TalentDataNode::talent)) {
    return false;
  }
  const ConfigTalentData& table = ConfigDataManager::I().configTalentData;
  for (TalentDataNode& node : talents) {
    // A level above the table's maximum is lowered to it instead of failing the record.
    node.level = std::clamp(node.level, TalentDataNode::kUnlearned, table.GetTalentMaxLevel(node.talent));
  }
  upgradeCount = std::max(upgradeCount, 0);
  upgradeSlot = std::clamp(upgradeSlot, 0, table.MaxTalentsUpgrade());
  return true;
}

}  // namespace ink
