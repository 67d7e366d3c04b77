/*
 * Draws one quest row and reports presses on its button. `Setup` comes first and fixes what
 * depends on the record: picture, medal, number of stars and the index that the button sends back.
 * `Show` may then run any number of times to draw the changing state, and relies on the medal that
 * `Setup` switched.
 */
#include "progression/quests/DailyTaskItem.h"

#include "platform/render/Sprite.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

namespace ink {
namespace {

struct ButtonLook {
  std::string_view sprite;
  std::string_view label;
};

/// By `QuestStatus`.
constexpr std::array<ButtonLook, 3> kButtonLooks{{{"ui/button_green", "Chest.Collect"},
                                                  {"ui/button_cyan", "Heroes.Go"},
                                                  {"ui/button_grey", "Quest.Completed"}}};
constexpr float kFinishedOpacity = 0.6f;

}  // namespace

INK_COMPONENT(DailyTaskItem);

void DailyTaskItem::Load(TemplateReader& reader) {
  reader.Bind("imgMission", icon_);
  reader.Bind("txtDesc", description_);
  reader.Bind("txtProgress", progress_);
  reader.Bind("fill", fill_);
  reader.Bind("txtReward", reward_);
  reader.Bind("imgReward", rewardIcon_);
  reader.Bind("btnClaim", button_);
  reader.Bind("btnClaim/label", label_);
  reader.Bind("whenReached", whenReached_);
  reader.Bind("whenFinished", whenFinished_);
  reader.Bind("medal", medal_);
  reader.BindAll("step", steps_);
  reader.Handler("OnClaim", &DailyTaskItem::OnClaim);
  for (const Element* icon : reader.Children("icon")) {
    const auto sprite = icon->Require<std::string>("sprite");
    Sprites::Get(sprite);
    // If two icons name the same mission, the later one wins.
    icons_[icon->Require<TypeMission>("mission")] = sprite;
  }
}

void DailyTaskItem::Setup(const ConfigDailyMissionRecord& row, int index, std::function<void(int)> onClaim) {
  onClaim_ = std::move(onClaim);
  // The index travels as the button's text argument and comes back as the number given to
  // `OnClaim`.
  button_->arg = std::to_string(index);
  // A mission without an icon keeps whatever picture the row already has.
  if (const auto icon = icons_.find(row.idMission); icon != icons_.end()) icon_->SetSprite(icon->second);
  medal_->SetActive(!row.targets.empty());
  // With three targets the first three stars are visible and the rest are hidden.
  for (size_t step = 0; step < steps_.size(); ++step) steps_[step]->SetActive(step < row.targets.size());
}

void DailyTaskItem::Show(const std::string& description, const QuestState& state) const {
  description_->SetText(description);
  progress_->SetText(FormatText("{0}/{1}", state.number, state.target));
  fill_->SetProgress(static_cast<float>(state.number), static_cast<float>(state.target));
  // The medal is active only for rows with several steps, so it tells the two kinds of row apart
  // here. Ten gems read "x10" on a daily task and "10" on an achievement.
  const bool isDailyGems = state.reward.type == TypeItem::GEM && !medal_->ActiveSelf();
  reward_->SetText(FormatText(isDailyGems ? "x{0}" : "{0}", state.reward.value));
  rewardIcon_->SetSprite(state.reward.Icon());
  for (int step = 0; step < std::ssize(steps_); ++step) {
    // With two steps claimed, stars 0 and 1 are filled and the later ones empty.
    steps_[step]->SetSprite(step < state.stepsDone ? "icons/star" : "icons/star_empty");
  }
  whenReached_->SetActive(state.status == QuestStatus::Reached);
  whenFinished_->SetActive(state.status == QuestStatus::Finished);
  GetNode().SetOpacity(state.status == QuestStatus::Finished ? kFinishedOpacity : 1);
  ShowButton(state.status);
}

void DailyTaskItem::ShowButton(QuestStatus status) const {
  // The status is the index into the table, so the looks must keep the order of the enum: Reached,
  // Open, Finished. An open row stays pressable because its button leads to where the progress is
  // made.
  const ButtonLook& look = kButtonLooks[static_cast<size_t>(status)];
  button_->SetSprite(look.sprite);
  button_->SetInteractable(status != QuestStatus::Finished);
  label_->SetKey(look.label);
}

Vec2 DailyTaskItem::RewardPosition() const { return rewardIcon_->GetNode().WorldPosition(); }

}  // namespace ink
