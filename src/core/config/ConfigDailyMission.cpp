/*
 * Loads the daily tasks and the achievements, which share one record type. AddRow checks and
 * appends the common members, and each Load then fills in the rest through the reference it
 * returns. That reference is good only until the next row is appended, as the vector may move its
 * records.
 */
#include "core/config/ConfigDailyMission.h"

#include "core/config/TableRows.h"

namespace ink {
namespace {

/// The daily progress bar fills with ten claims.
constexpr int kLeastDailyTasks = 10;

/// Appends a row with the members that both tables have. Progress is kept by mission, so two rows of one
/// mission would share it.
ConfigDailyMissionRecord& AddRow(DaxoDataTable<ConfigDailyMissionRecord>& table, const Data& row) {
  ConfigDailyMissionRecord record;
  row.Require("idMission", record.idMission);
  row.Require("eView", record.eView);
  row.Require("reward_type", record.reward_type);
  // The search runs before the new record is appended, so a row cannot clash with itself.
  if (table.GetRecord(record.idMission)) row["idMission"].Fail("an earlier row counts this mission");
  if (record.reward_type != CurrencyType::BRELLE && record.reward_type != CurrencyType::GEM) {
    row["reward_type"].Fail("expected BRELLE or GEM");
  }
  return table.records.emplace_back(std::move(record));
}

}  // namespace

void ConfigDailyMission::Load(const Data& table) {
  for (const Data& row : TableRows::AtLeast(table["records"], kLeastDailyTasks)) {
    ConfigDailyMissionRecord& task = AddRow(*this, row);
    row.Require("desciption", task.desciption);
    task.target = TableRows::Positive(row["target"]);
    task.reward = TableRows::Positive(row["reward"]);
  }
}

void ConfigAchivement::Load(const Data& table) {
  for (const Data& row : TableRows::AtLeast(table["records"], 1)) {
    ConfigDailyMissionRecord& achievement = AddRow(*this, row);
    row.Require("txtQuestAchivement", achievement.txtQuestAchivement);
    // A coin achievement needs this flat reward; a gem one leaves it at 0 and relies on the
    // rewards list.
    if (achievement.reward_type == CurrencyType::BRELLE)
      achievement.reward = TableRows::Positive(row["reward"]);
    for (const Data& target : TableRows::AtLeast(row["targets"], 1)) {
      // Each step must exceed the last, so 10, 20, 20 fails at the third. The first has nothing to
      // compare with and need only be positive.
      if (!achievement.targets.empty() && target.As<int>() <= achievement.targets.back()) {
        target.Fail("targets must rise");
      }
      achievement.targets.push_back(TableRows::Positive(target));
    }
    // Targets are read first because their number fixes how many rewards the row must have: reward
    // i belongs to target i.
    for (const Data& reward :
         TableRows::Exactly(row["rewards"], static_cast<int>(achievement.targets.size()))) {
      achievement.rewards.push_back(TableRows::Positive(reward));
    }
  }
}

}  // namespace ink
