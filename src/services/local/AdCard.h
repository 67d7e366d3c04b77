#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace ink {

class Image;
class Slider;
class Text;
struct Sprite;

/// The full-screen card that plays in place of an advertisement. The game stands still beneath it. It can
/// be closed at any time, but a rewarded one counts as watched only once its countdown has run out.
class AdCard : public Component {
 public:
  static constexpr float kRewardSeconds = 3;

  static AdCard& Open(bool isRewarded);

  void CloseAd();

  void Load(TemplateReader& reader) override;

  /// Raised once the game runs again, with whether the countdown had run out.
  Event<bool> onClosed;

 private:
  struct Tip {
    const Sprite* icon;
    std::string key;
  };

  void Begin(bool isRewarded);
  void Update() override;
  void Refresh();
  double SecondsLeft() const { return duration_ - elapsed_; }

  Handle<Node> rays_;
  Handle<Node> logo_;
  Handle<Node> waiting_;
  Handle<Node> btnDone_;
  Handle<Image> tipIcon_;
  Handle<Text> tipText_;
  Handle<Text> txtCountdown_;
  Handle<Text> txtDone_;
  Handle<Slider> progress_;
  std::vector<Tip> tips_;
  float duration_ = 0;
  double elapsed_ = 0;
};

}  // namespace ink
