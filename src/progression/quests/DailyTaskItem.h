#pragma once

#include <functional>
#include <map>

#include "platform/scene/Component.h"
#include "progression/quests/QuestRules.h"

namespace ink {

class Button;
class Image;
class Slider;
class Text;

/// One row of the daily tasks or the achievements: what to do, how far it is, what it pays, and a button that
/// goes there or collects. Template: "ui/quests/Row", whose <icon> elements give each mission its picture.
class DailyTaskItem : public Component {
 public:
  /// The button calls `onClaim` with `index`.
  void Setup(const ConfigDailyMissionRecord& row, int index, std::function<void(int)> onClaim);
  void Show(const std::string& description, const QuestState& state) const;

  /// In canvas units.
  Vec2 RewardPosition() const;

  void Load(TemplateReader& reader) override;

 private:
  void OnClaim(int index) { onClaim_(index); }
  void ShowButton(QuestStatus status) const;

  std::function<void(int)> onClaim_;
  std::map<TypeMission, std::string> icons_;
  Handle<Image> icon_;
  Handle<Text> description_;
  Handle<Text> progress_;
  Handle<Slider> fill_;
  Handle<Text> reward_;
  Handle<Image> rewardIcon_;
  Handle<Button> button_;
  Handle<Text> label_;
  Handle<Node> whenReached_;
  Handle<Node> whenFinished_;
  Handle<Node> medal_;
  std::vector<Handle<Image>> steps_;
};

}  // namespace ink
