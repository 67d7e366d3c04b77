#pragma once

#include <vector>

#include "economy/casino/CasinoRules.h"
#include "gui/Owed.h"
#include "platform/scene/Component.h"

namespace ink {

class Animator;
class Image;
class Text;

/// An eight-slot wheel that spins, stops on a prize and hands it over in the item grant dialog. The prize is
/// owed from the start of the spin: it is granted too if the wheel is hidden or the game quits before then.
/// Template: "ui/casino/parts/Wheel".
class RewardWheel : public Component {
 public:
  void SetupRewards(const WheelSlots& slots);
  const WheelSlots& Slots() const { return configReward; }

  /// Does nothing during a spin. `onGranted` runs once the grant dialog has opened and the spin is over.
  void RequestSpin(std::function<void(const Item&)> onGranted);
  bool IsSpinning() const { return isSpinning; }

  /// The index of the slot that the pointer is on.
  int SlotUnderPointer() const;

  void Load(TemplateReader& reader) override;

  /// Whether it sways between spins.
  bool rocks = true;

 private:
  void OnDisable() override;
  void Update() override;

  Routine CRGetReward(Item prize, std::function<void(const Item&)> onGranted);
  bool OffersDouble(const Item& prize) const;
  void Rock() const;
  void FlickPointer();

  Handle<Node> RotateObject;
  std::vector<Handle<Image>> RewardImages;
  std::vector<Handle<Text>> RewardTexts;
  Handle<Node> pointer_;
  Handle<Node> winner_;
  Handle<Animator> lights_;
  bool doublesGems_ = true;

  WheelSlots configReward;
  bool isSpinning = false;
  Owed prize_;
  int lastSlot_ = 0;
};

}  // namespace ink
