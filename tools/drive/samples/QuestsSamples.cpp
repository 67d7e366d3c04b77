/*
 * Fills the saved data and preferences with sample progress, then opens the dialog that goes with
 * it. The data comes first, so that the dialog opens on it.
 */
#include "core/save/DataManager.h"
#include "drive/Samples.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/system/Prefs.h"

namespace ink {

INK_DRIVE_SAMPLE(QuestsDialog) {
  DataManager& data = DataManager::I();
  data.isCollectDailyGift = true;
  driver.Run("open MenuView");
  Prefs::SetInt("mission.all", 5);
  Prefs::SetInt("mission.complete.id0", 1);
  data.UpdateDailyMission(TypeMission::ALL, 5);
  data.UpdateDailyMission(TypeMission::STORY_MODE_NORMAL, 2);
  data.CountAchievement(TypeMission::STORY_MODE_NORMAL, 52);
  data.GetAchievement(TypeMission::STORY_MODE_NORMAL)->currentTarget = 2;
  data.CountAchievement(TypeMission::TOURNAMENT, 3);
  driver.Run("tap OnDailyMission");
}

INK_DRIVE_SAMPLE(PopupTalent) {
  DataManager& data = DataManager::I();
  data.TalentTicket = 3;
  // Each entry is one upgrade, so a repeated talent is raised again: talent 0 three times, 3 and 8
  // twice, 1 and 5 once.
  for (const int talent : {0, 0, 0, 1, 3, 3, 5, 8, 8}) data.UpgradeTalent(static_cast<ETalent>(talent));
  DialogManager::Show(DialogIndex::popupTalent);
}

INK_DRIVE_SAMPLE(PopupConvert) {
  constexpr int kGuidanceDone = 2;
  Prefs::SetInt("PopupConvert", kGuidanceDone);
  DataManager::I().saveData.stones = {12, 7, 4, 2, 1};
  // The amounts differ by hero: 4, 8, 10 and 14 fragments for heroes 0, 2, 3 and 5.
  for (const int hero : {0, 2, 3, 5})
    DataManager::I().AddFragment(hero, 4 + 2 * hero, DataManager::kCheatLocation);
  DialogManager::Show(DialogIndex::PopupConvert);
}

}  // namespace ink
