#pragma once

#include <string>

#include "economy/grants/Item.h"
#include "platform/scene/Component.h"

namespace ink {

class Image;
class Text;
class TimerSchedule;

/// Coins or gems for a video: five a day, with a pause between two. Its button says how many are left, or
/// how long it is until the next. Template: "ui/shop/parts/FreeVideo".
class FreeVideoOffer : public Component {
 public:
  struct Rules {
    /// The stored key of the videos left today.
    const char* quota;
    const char* placement;
    const char* location;
    TimerSchedule& (*cooldown)();
  };

  /// Call it before the offer's first update.
  void Offer(const Rules& rules, const Item& reward);

  bool IsUsedUp() const { return Remaining() <= 0; }
  bool IsCoolingDown() const;

  /// Plays the video and grants the reward, if one is to be had now.
  void Watch();

  void Load(TemplateReader& reader) override;

 private:
  void Update() override;
  void OnReset() const;
  int Remaining() const;

  Rules rules_{};
  Item reward_;
  Handle<Text> amount_;
  Handle<Image> img_bg_btnFreeVideo;
  Handle<Image> icon_;
  Handle<Text> txt_btnFreeVideo;
  Handle<Node> objNoteFree;
};

}  // namespace ink
