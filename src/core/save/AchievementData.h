#pragma once

#include <string>
#include <vector>

#include "core/config/TypeMission.h"

namespace ink {

/// The progress of one achievement.
struct AchievementDataNote {
  /// Every step has been claimed.
  bool isMaxTarget() const { return currentTarget >= static_cast<int>(isClaimeds.size()); }

  /// The name of the row's `TypeMission`.
  std::string achivementId;
  /// The next step to claim.
  int currentTarget = 0;
  /// One for each step; only their number matters.
  std::vector<bool> isClaimeds;
  /// Counted so far, and never reset.
  int number = 0;

  void Fields(auto& field) {
    field("achivementId", achivementId);
    field("currentTarget", currentTarget);
    field("isClaimeds", isClaimeds);
    field("number", number);
  }
};

/// The progress of all achievements.
struct AchievementData {
  /// When notes and table rows differ in number, drops the notes without a row and adds the missing ones.
  void CheckConfig();
  /// The first note whose id holds the mission's name, or null.
  AchievementDataNote* Find(TypeMission mission);
  /// Fits a record that was read to the table: one note for every row, with the row's number of steps.
  bool Repair();

  int canClaim_ = 0;
  std::vector<AchievementDataNote> achievementDataNotes;

  void Fields(auto& field) {
    field("canClaim_", canClaim_);
    field("achievementDataNotes", achievementDataNotes);
  }

 private:
  void DropNotesWithoutRow();
  void AddMissingNotes();
};

}  // namespace ink
