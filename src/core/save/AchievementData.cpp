/*
 * Keeps the list of achievement notes in step with the rows of the achievement table.
 * `CheckConfig` is the light path, which compares only the two counts, while `Repair` rebuilds the
 * whole list in row order. Both tie a note to a row by name and take new notes from `NewNote`.
 */
#include "core/save/AchievementData.h"

#include "core/config/ConfigDataManager.h"

namespace ink {
namespace {

const std::vector<ConfigDailyMissionRecord>& Rows() {
  return ConfigDataManager::I().configAchivement.records;
}

bool Holds(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

AchievementDataNote NewNote(const ConfigDailyMissionRecord& row) {
  return {.achivementId = std::string(ToString(row.idMission)),
          .isClaimeds = std::vector<bool>(row.targets.size())};
}

}  // namespace

void AchievementData::CheckConfig() {
  // Dropping comes first because it can leave too few notes: with 5 notes, 4 rows and 2 notes
  // without a row, 3 remain and the next line adds the missing one.
  if (achievementDataNotes.size() > Rows().size()) DropNotesWithoutRow();
  if (achievementDataNotes.size() < Rows().size()) AddMissingNotes();
}

AchievementDataNote* AchievementData::Find(TypeMission mission) {
  const auto note = std::ranges::find_if(achievementDataNotes, [&](const AchievementDataNote& candidate) {
    return Holds(candidate.achivementId, ToString(mission));
  });
  return note == achievementDataNotes.end() ? nullptr : &*note;
}

bool AchievementData::Repair() {
  std::vector<AchievementDataNote> fitted;
  for (const ConfigDailyMissionRecord& row : Rows()) {
    AchievementDataNote& note = fitted.emplace_back(NewNote(row));
    if (const AchievementDataNote* stored = Find(row.idMission)) {
      note.number = stored->number;
      // The upper bound is the number of steps itself, which means that all are claimed: a stored
      // 5 becomes 3 when the row now has 3 steps.
      note.currentTarget = std::clamp(stored->currentTarget, 0, static_cast<int>(row.targets.size()));
      note.isClaimeds = stored->isClaimeds;
      note.isClaimeds.resize(row.targets.size());
    }
  }
  // `Find` searches the old list during the loop, so the new list may replace it only here.
  achievementDataNotes = std::move(fitted);
  return true;
}

void AchievementData::DropNotesWithoutRow() {
  std::erase_if(achievementDataNotes, [](const AchievementDataNote& note) {
    return std::ranges::none_of(Rows(), [&](const ConfigDailyMissionRecord& row) {
      return Holds(ToString(row.idMission), note.achivementId);
    });
  });
}

void AchievementData::AddMissingNotes() {
  for (const ConfigDailyMissionRecord& row : Rows()) {
    if (!Find(row.idMission)) achievementDataNotes.push_back(NewNote(row));
  }
}

}  // namespace ink
