#pragma once

#include "core/config/ConfigStarReward.h"
#include "core/save/RewardStarData.h"
#include "platform/scene/Component.h"

namespace ink {

class Button;
class Slider;
class Text;

/// One step of a star track: its threshold, with the free reward above and the premium one below.
class CellRewardStar : public Component {
 public:
  void SetUp(int stars, int chapter, const ConfigStarReward::Cell& cell);
  /// Shows what is locked, waiting and taken.
  void ResetUI(const RewardStarNote& note, bool isPremiumOwned) const;

  void Load(TemplateReader& reader) override;

 private:
  struct Reward {
    void Bind(const TemplateReader& reader, const std::string& id);
    void Show(bool isUnlock, bool isTaken, bool isOwned) const;

    Handle<Button> button;
    Handle<Text> gems;
    Handle<Node> tick;
    Handle<Node> lock;
    Handle<Node> target;
  };

  Reward free_;
  Reward premium_;
  Handle<Slider> imgProcess;
  Handle<Text> txtProcess;
  Handle<Text> txtMocStar;
  Handle<Text> txtCelll;
};

}  // namespace ink
