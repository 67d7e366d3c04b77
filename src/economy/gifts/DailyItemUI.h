#pragma once

#include "platform/scene/Component.h"

namespace ink {

class HeroUIManager;
class Image;
class Text;

/// One day of the daily gift's week. Attribute: `day`, from 1.
class DailyItemUI : public Component {
 public:
  enum class State { Future, Claimable, Claimed, ByVideo };

  /// `onClaim` runs at a tap on a claimable day, or after the video of one that asks for it.
  void Show(State state, std::string_view icon, int value, Action onClaim, bool isHero0);

  void Load(TemplateReader& reader) override;

 private:
  void OnGet();

  Handle<Node> btnGet;
  Handle<HeroUIManager> objHero0;
  Handle<Image> imgIcon;
  Handle<Text> txtValue;
  Handle<Node> objTarget;
  Handle<Node> objDone;
  Handle<Node> objAds;
  Handle<Text> txtTimer;
  Handle<Node> claimTag_;
  Handle<Text> heroName_;

  int day_ = 0;
  State state_ = State::Future;
  Action onClaim_;
};

}  // namespace ink
