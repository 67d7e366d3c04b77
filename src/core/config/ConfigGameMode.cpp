/*
 * Loads one row for each pairing of mode and difficulty, in the order that KeyOf computes.
 */
#include "core/config/ConfigGameMode.h"

#include "core/config/TableRows.h"

namespace ink {

void ConfigGameMode::Load(const Data& table) {
  const int keys = kModes * static_cast<int>(EnumMembers<GameDifficult>().size());
  for (const Data& row : TableRows::Exactly(table["records"], keys)) {
    ConfigGameModeRecord record;
    record.id = TableRows::PositionalId(row, Count());
    row.Require("name", record.name);
    row.Require("reward", record.reward);
    row.Require("rule", record.rule);
    row.Require("difficult", record.difficult);
    // Dividing by the number of modes undoes KeyOf: id 6 is mode 2 at difficulty 1, so the row
    // must name difficulty 1.
    if (static_cast<int>(record.difficult) != record.id / kModes)
      row["difficult"].Fail("does not match the id");
    records.push_back(std::move(record));
  }
}

}  // namespace ink
