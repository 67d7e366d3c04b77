/*
 * Reads the AI rows in order, checking that ids match positions and rates are percentages, and
 * picks out rows by difficulty class. Load numbers rows by how many are already stored, so it
 * expects to start with an empty table.
 */
#include "core/config/ConfigAI.h"

#include "core/config/TableRows.h"

namespace ink {
namespace {

constexpr int kAlways = 100;

ConfigAIRecord ReadRow(const Data& row, int position) {
  const auto rate = [&](std::string_view name) { return TableRows::Ranged(row[name], 0, kAlways); };
  ConfigAIRecord record;
  record.id = TableRows::PositionalId(row, position);
  row.Require("diffcult", record.diffcult);
  row.Require("melee_range", record.melee_range);
  row.Require("defend_move_range", record.defend_move_range);
  row.Require("strong_atk_range", record.strong_atk_range);
  row.Require("action_delay", record.action_delay);
  row.Require("idle_time", record.idle_time);
  record.defend_rate = rate("defend_rate");
  record.counter_atk_rate = rate("counter_atk_rate");
  record.counter_strong_atk_rate = rate("counter_strong_atk_rate");
  record.counter_counter_rate = rate("counter_counter_rate");
  record.counter_block_rate = rate("counter_block_rate");
  record.block_counter_rate = rate("block_counter_rate");
  record.melee_rate = rate("melee_rate");
  record.atk_combo_rate = rate("atk_combo_rate");
  // Combos and strong attacks share one hundred percent, so the combo rate must be read first.
  // With a combo rate of 60, this one may be 0 to 40; at 30, the remaining 10 percent are
  // counters.
  record.atk_strong_rate = TableRows::Ranged(row["atk_strong_rate"], 0, kAlways - record.atk_combo_rate);
  record.stop_atk_rate = rate("stop_atk_rate");
  record.dash_atk_combo_rate = rate("dash_atk_combo_rate");
  record.dash_atk_strong_rate = rate("dash_atk_strong_rate");
  record.dash_atk_counter_rate = rate("dash_atk_counter_rate");
  record.normal_skill_rate = rate("normal_skill_rate");
  record.super_skill_rate = rate("super_skill_rate");
  record.ultra_skill_rate = rate("ultra_skill_rate");
  record.charge_rate = rate("charge_rate");
  record.transorm_rate = rate("transorm_rate");
  return record;
}

}  // namespace

void ConfigAI::Load(const Data& table) {
  // Levels count from 0, so a highest level of 30 needs at least 31 rows.
  for (const Data& row : TableRows::AtLeast(table["records"], kHighestLevel + 1)) {
    records.push_back(ReadRow(row, Count()));
  }
}

std::vector<ConfigAIRecord> ConfigAI::GetAiLevel(int difficult) const {
  // Filters a copy, leaving the table untouched. Matching rows keep their table order, and a class
  // without rows gives an empty list.
  std::vector<ConfigAIRecord> rows = records;
  std::erase_if(rows, [&](const ConfigAIRecord& row) { return row.diffcult != difficult; });
  return rows;
}

}  // namespace ink
