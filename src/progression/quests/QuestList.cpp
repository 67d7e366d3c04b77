/*
 * Builds one row per record and keeps the rows sorted and up to date. `OnCreate` makes the rows
 * once; later changes to quests or language only call `Refresh`, which asks the subclass for each
 * state and redraws.
 */
#include "progression/quests/QuestList.h"

#include <algorithm>

#include "core/save/DataManager.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Localization.h"
#include "platform/ui/ScrollView.h"
#include "progression/quests/DailyTaskItem.h"

namespace ink {

void QuestList::Load(TemplateReader& reader) {
  reader.Require("row", row_);
  reader.Bind("list", list_);
}

void QuestList::OnCreate() {
  for (const Row& row : Rows()) {
    auto& item = *row_->Instantiate(&list_->Content()).Get<DailyTaskItem>();
    item.Setup(row, static_cast<int>(items_.size()), [this](int index) { OnClaim(index); });
    // Appended in table order, so `items_[i]` belongs to `Rows()[i]`. Sorting moves only the
    // nodes, never this vector.
    items_.emplace_back(item);
  }
  DataManager::I().OnDailyQuestUpdate.Subscribe(this, [this] { Refresh(); });
  Localization::Changed().Subscribe(this, [this] { Refresh(); });
}

void QuestList::OnEnable() {
  Refresh();
  list_->SetOffset(0);
}

void QuestList::Refresh() {
  // A hidden list skips the work; `OnEnable` catches up when it is shown.
  if (!GetNode().IsActive()) return;

  // The task of claiming the others heads the list, whatever its state.
  std::vector<std::tuple<bool, QuestStatus, size_t>> order;
  for (size_t index = 0; index < items_.size(); ++index) {
    const Row& row = Rows()[index];
    const QuestState state = StateOf(row);
    items_[index]->Show(Describe(row, state.target), state);
    // False sorts before true, so the `ALL` task leads. Then comes the status, and the index keeps
    // equal rows in table order.
    order.emplace_back(row.idMission != TypeMission::ALL, state.status, index);
  }
  std::ranges::sort(order);
  // Moving each row to the end in sorted order leaves the whole list in that order.
  for (const auto& place : order) items_[std::get<size_t>(place)]->GetNode().SetAsLastSibling();

  ShowSummary();
  onRefreshed.Raise();
}

void QuestList::OnClaim(int index) {
  const Row& row = Rows().at(index);
  if (StateOf(row).status == QuestStatus::Open) {
    PlaySound(MenuSoundIndex::CLICK);
    Go(row.eView);
    // A dialog leaves the list in view, and may be where the progress is made.
    DialogManager::AddOnCloseCallback([self = Handle<QuestList>(this)] {
      // The list may be gone by the time the dialog closes.
      if (self) self->Refresh();
    });
  } else {
    PlaySound(MenuSoundIndex::CHOOSE);
    Collect(row, items_[index]->RewardPosition());
    Refresh();
  }
}

}  // namespace ink
