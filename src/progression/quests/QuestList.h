#pragma once

#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "progression/quests/QuestRules.h"

namespace ink {

class DailyTaskItem;
class ScrollView;
class Template;

/// What the daily tasks and the achievements share: a row for each record of a table, in the scroll view
/// "list", with what can be collected on top and what is finished at the bottom. Attribute: `row`.
class QuestList : public Component {
 public:
  /// Collects the row's reward, or goes to where it is earned.
  void OnClaim(int index);

  void Load(TemplateReader& reader) override;

  /// After the rows have been drawn anew.
  Event<> onRefreshed;

 protected:
  using Row = ConfigDailyMissionRecord;

  virtual const std::vector<Row>& Rows() const = 0;
  virtual QuestState StateOf(const Row& row) const = 0;
  virtual std::string Describe(const Row& row, int target) const = 0;
  virtual void Go(MissionView view) const = 0;
  /// `from` is where the row shows its reward.
  virtual void Collect(const Row& row, Vec2 from) const = 0;
  /// Redraws what stands beside the rows.
  virtual void ShowSummary() = 0;

  void Refresh();

 private:
  void OnCreate() override;
  void OnEnable() override;

  const Template* row_ = nullptr;
  Handle<ScrollView> list_;
  std::vector<Handle<DailyTaskItem>> items_;
};

}  // namespace ink
