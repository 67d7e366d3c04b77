#pragma once

#include "gui/Owed.h"
#include "platform/scene/Component.h"

namespace ink {

class Button;
class Text;

/// The panel that pays the champion's gems, doubled for a video. They are owed from the moment it opens.
class ChampionPrize : public Component {
 public:
  void Show();
  /// Takes the gems as they are.
  void OnNoThank();

  void Load(TemplateReader& reader) override;

 private:
  void OnDisable() override;
  void OnX2Reward();
  void Pay(int gems);

  Handle<Button> btnX2Reward;
  Handle<Node> objNoThanks;
  Handle<Text> txtValueGem;
  Handle<Node> imgGemReward;
  Owed gems_;
};

}  // namespace ink
