/*
 * Hosts the two quest lists behind tabs and marks each tab that has something to collect. The dots
 * are redrawn on opening and whenever a list reports a refresh, so a claim updates them without
 * the dialog knowing of it.
 */
#include "progression/quests/QuestsDialog.h"

#include "core/heroes/TeamSlots.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/scene/TemplateReader.h"
#include "platform/ui/Toggle.h"
#include "progression/heroes/HeroUIManager.h"
#include "progression/quests/Achievement.h"
#include "progression/quests/DailyTaskPanel.h"

namespace ink {

INK_COMPONENT(QuestsDialog);

bool QuestsDialog::IsAnythingWaiting() {
  return DailyTaskPanel::ReCheckDailyTask() || Achievement::ReCheckAchievement();
}

void QuestsDialog::Load(TemplateReader& reader) {
  // The tabs must be added in the order of `OnTabQuests`, since `OnToggle` uses its value as the
  // index.
  reader.Bind("tabDaily", toggle.emplace_back());
  reader.Bind("tabAchievements", toggle.emplace_back());
  reader.Bind("tabDaily/dot", objTaskNote);
  reader.Bind("tabAchievements/dot", objAchivementNote);
  reader.Bind("objDailyQuests", QuestTaskPanel);
  reader.Bind("objAchivement", QuestAchivement);
  reader.Bind("questHero", hero_);
  reader.Handler("OnToggle", &QuestsDialog::OnToggle);
  reader.Handler("OnBack", [] {
    PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Hide();
  });
}

void QuestsDialog::OnCreate() {
  QuestTaskPanel->onRefreshed.Subscribe(this, [this] { ShowNotes(); });
  QuestAchivement->onRefreshed.Subscribe(this, [this] { ShowNotes(); });
}

void QuestsDialog::OnEnable() {
  hero_->OnShow(TeamSlots().player);
  ShowNotes();
  // Each opening starts on the daily tab, whichever was shown last.
  OnToggle(OnTabQuests::DAILYQUESTS);
}

void QuestsDialog::OpenQuests(Action closed) {
  onClose = std::move(closed);
  SetActive(true);
}

void QuestsDialog::CloseQuests() {
  SetActive(false);
  // Runs after the dialog is hidden, and may be empty.
  if (onClose) onClose();
}

void QuestsDialog::OnToggle(OnTabQuests onTab) {
  PlaySound(MenuSoundIndex::CLICK);
  toggle[static_cast<size_t>(onTab)]->SetOn(true);
  // Activating a list also refreshes it and scrolls it to the top, through its `OnEnable`.
  QuestTaskPanel->SetActive(onTab == OnTabQuests::DAILYQUESTS);
  QuestAchivement->SetActive(onTab == OnTabQuests::ACHIVEMENTS);
}

void QuestsDialog::ShowNotes() const {
  // Both checks read the saved progress and not the lists, so the dot of a hidden tab is right
  // too.
  objTaskNote->SetActive(DailyTaskPanel::CheckDailyTask());
  objAchivementNote->SetActive(Achievement::ReCheckAchievement());
}

}  // namespace ink
