#pragma once

#include "platform/scene/Tween.h"
#include "progression/quests/QuestList.h"

namespace ink {

class Animator;
class Slider;
class Text;

/// The tasks of the day, the time until they start anew, and the bar of today's claims with its milestone
/// boxes. A <box> element for each gives its item, and `isX2` offers a video that doubles it.
class DailyTaskPanel : public QuestList {
 public:
  /// Whether a task can be collected.
  static bool ReCheckDailyTask() { return Quests::IsDailyTaskWaiting(); }
  static bool CheckDailyTask() { return ReCheckDailyTask(); }

  void OnGetRewardProgress(int idReward);

  void Load(TemplateReader& reader) override;

 private:
  struct Box {
    Item reward;
    bool isX2 = false;
    Handle<Animator> look;
  };

  const std::vector<Row>& Rows() const override;
  QuestState StateOf(const Row& row) const override { return Quests::OfDailyTask(row); }
  std::string Describe(const Row& row, int target) const override;
  void Go(MissionView view) const override;
  void Collect(const Row& row, Vec2 from) const override;
  void ShowSummary() override { OnShowProgressToday(); }

  void Update() override;
  void OnShowProgressToday();

  std::vector<Box> boxes_;
  Handle<Text> claims_;
  Handle<Slider> claimsBar_;
  Handle<Text> timeLeft_;
  Tween filling_;
};

}  // namespace ink
