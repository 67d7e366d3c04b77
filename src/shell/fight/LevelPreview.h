#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace ink {

class Image;
class Lineup;
class Text;

/// The picture at the top of the pre-fight dialog: the place and the opponents, beside a campaign level's
/// stars and rewards or, in any other mode, the player's team.
class LevelPreview : public Component {
 public:
  /// At the chosen difficulty.
  void ShowLevel(int level, int map) const;
  void ShowTeams() const;

  void Load(TemplateReader& reader) override;

 private:
  struct Reward {
    void Show(int amount, std::string_view prefix = "") const;

    Handle<Node> row;
    Handle<Text> text;
  };

  void ShowStage(int chapter, bool isCampaign) const;

  Handle<Image> stage_;
  Handle<Lineup> heroes_;
  Handle<Lineup> opponents_;
  Handle<Node> boss_;
  Handle<Node> objInfoStar;
  Handle<Node> objLayoutReward;
  std::vector<Handle<Image>> stars_;
  Reward coins_;
  Reward gems_;
  Reward fragments_;
};

}  // namespace ink
