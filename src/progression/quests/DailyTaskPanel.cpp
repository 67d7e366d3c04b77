/*
 * Shows the day's tasks together with the bar of claims and its milestone boxes. Task claims and
 * boxes both go through the quest rules, which keep the counts; this panel holds only the rewards
 * and looks read from the template. Every refresh of the list ends in `OnShowProgressToday`, which
 * redraws bar and boxes.
 */
#include "progression/quests/DailyTaskPanel.h"

#include "core/config/ConfigDataManager.h"
#include "core/time/CurrentUser.h"
#include "economy/grants/ItemSlot.h"
#include "platform/effects/Animator.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Slider.h"
#include "progression/quests/QuestRoutes.h"

namespace ink {
namespace {

// Five boxes at two claims each make a full bar of 10.
constexpr int kClaimsForAllBoxes = Quests::kBoxCount * Quests::kClaimsPerBox;
constexpr float kFillSeconds = 1;
/// By `QuestStatus`.
constexpr std::array<std::string_view, 3> kBoxClips{"Ready", "Shut", "Taken"};

}  // namespace

INK_COMPONENT(DailyTaskPanel);

void DailyTaskPanel::Load(TemplateReader& reader) {
  QuestList::Load(reader);
  reader.Bind("txtClaims", claims_);
  reader.Bind("claimsBar", claimsBar_);
  reader.Bind("txtTimeLeft", timeLeft_);
  reader.Handler("OnGetRewardProgress", &DailyTaskPanel::OnGetRewardProgress);

  std::vector<Handle<Animator>> looks;
  reader.BindAll("box", looks);
  const auto rewards = reader.Children("box");
  if (looks.size() != Quests::kBoxCount || rewards.size() != Quests::kBoxCount) {
    reader.Fail("there must be five boxes, each with a reward");
  }
  // Animator and reward are paired by position, which is why both counts are checked first. The
  // position is also the box number in the rules.
  for (size_t box = 0; box < looks.size(); ++box) {
    boxes_.push_back({Item::Read(*rewards[box]), rewards[box]->Get("isX2", false), looks[box]});
  }
}

const std::vector<QuestList::Row>& DailyTaskPanel::Rows() const {
  return ConfigDataManager::I().configDailyMission.records;
}

std::string DailyTaskPanel::Describe(const Row& row, int target) const {
  return Localize(row.desciption, target);
}

void DailyTaskPanel::Go(MissionView view) const { Quests::GoForDailyTask(view); }

void DailyTaskPanel::Collect(const Row& row, Vec2 from) const {
  if (const auto reward = Quests::ClaimDailyTask(row)) reward->Claim(Quests::kLocation, from);
}

void DailyTaskPanel::Update() {
  // The countdown runs on between refreshes, so it is set here and not with the summary.
  timeLeft_->SetKey("Online.Warning", CurrentUser::main().onedaySchedule.GetTimerMinutesAndHourAndSecond());
}

void DailyTaskPanel::OnShowProgressToday() {
  const int claims = Quests::ClaimsToday();
  claims_->SetText(FormatText("{0}/{1}", claims, kClaimsForAllBoxes));
  // A fill still under way is stopped first, or two tweens would pull at the same slider. The new
  // one starts from where the bar stands; three claims take it to 0.3.
  filling_.Kill();
  filling_ = Tween::Value(*this, claimsBar_->Value(), static_cast<float>(claims) / kClaimsForAllBoxes,
                          kFillSeconds, [this](float value) { claimsBar_->SetValue(value); });
  for (int index = 0; index < Quests::kBoxCount; ++index) {
    const Box& box = boxes_[index];
    box.look->GetNode().GetInChildren<ItemSlot>()->Show(box.reward);
    box.look->Play(kBoxClips[static_cast<size_t>(Quests::BoxStatus(index))]);
  }
}

void DailyTaskPanel::OnGetRewardProgress(int idReward) {
  const Box& box = boxes_.at(idReward);
  // The box is marked as taken before anything is granted, so a second press, or a press on a shut
  // box, ends here.
  if (!Quests::TakeBox(idReward)) return;
  OnShowProgressToday();
  box.reward.ShowGrant(Quests::kLocation, box.isX2);
}

}  // namespace ink
