#pragma once

#include "progression/quests/QuestList.h"

namespace ink {

class HeroProgress;

/// The lifelong goals, each of which pays at several targets in turn, and the count of the steps claimed.
class Achievement : public QuestList {
 public:
  /// Whether a step can be collected.
  static bool ReCheckAchievement() { return Quests::IsAchievementWaiting(); }

  void Load(TemplateReader& reader) override;

 private:
  const std::vector<Row>& Rows() const override;
  QuestState StateOf(const Row& row) const override { return Quests::OfAchievement(row); }
  std::string Describe(const Row& row, int target) const override;
  void Go(MissionView view) const override;
  void Collect(const Row& row, Vec2 from) const override;
  void ShowSummary() override;

  Handle<HeroProgress> stepsDone_;
};

}  // namespace ink
