/*
 * Fills the shared quest list with the achievement table and sends claims to the quest rules. The
 * summary adds up claimed steps over all rows.
 */
#include "progression/quests/Achievement.h"

#include "core/config/ConfigDataManager.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Localization.h"
#include "progression/heroes/HeroProgress.h"
#include "progression/quests/QuestRoutes.h"

namespace ink {

INK_COMPONENT(Achievement);

void Achievement::Load(TemplateReader& reader) {
  QuestList::Load(reader);
  reader.Bind("stepsDone", stepsDone_);
}

const std::vector<QuestList::Row>& Achievement::Rows() const {
  return ConfigDataManager::I().configAchivement.records;
}

std::string Achievement::Describe(const Row& row, int target) const {
  std::string text = Localize(row.txtQuestAchivement);
  // Only the first star gives way to the target: "Win * fights" with 20 reads "Win 20 fights". A
  // text without a star stays as it is.
  if (const size_t mark = text.find('*'); mark != std::string::npos)
    text.replace(mark, 1, std::to_string(target));
  return text;
}

void Achievement::Go(MissionView view) const { Quests::GoForAchievement(view); }

void Achievement::Collect(const Row& row, Vec2) const {
  // Empty unless the present step is reached, so nothing is granted twice.
  if (const auto reward = Quests::ClaimAchievement(row)) {
    reward->ShowGrant(Quests::kLocation, reward->type == TypeItem::COIN);
  }
}

void Achievement::ShowSummary() {
  int done = 0;
  int steps = 0;
  // A row with five targets, two of them claimed, adds 2 to `done` and 5 to `steps`.
  for (const Row& row : Rows()) {
    done += StateOf(row).stepsDone;
    steps += static_cast<int>(row.targets.size());
  }
  stepsDone_->Show(done, steps);
}

}  // namespace ink
