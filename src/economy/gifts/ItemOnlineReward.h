#pragma once

#include <vector>

#include "economy/gifts/OnlineGifts.h"
#include "platform/base/Color.h"
#include "platform/scene/Component.h"

namespace ink {

class Image;
class Text;

/// The card of one online gift. Attributes: `currencyType`, `baseValue`, and `colorsBG`, one for each state.
class ItemOnlineReward : public Component {
 public:
  using ItemState = OnlineGifts::ItemState;

  void OnShow(ItemState state);

  /// Redraws the countdown, and opens the gift when that ends.
  void OnUpdate();

  /// With its amount at the player's present chapter.
  Item Gift() const { return OnlineGifts::Grown(base_); }
  bool IsCollectable() const { return itemState == ItemState::WAIT_COLLECT; }

  void Load(TemplateReader& reader) override;

 private:
  Handle<Image> imageBG;
  std::vector<Color> colorsBG;
  Handle<Image> imgArrow;
  Handle<Node> objCollect;
  Handle<Node> objTimer;
  Handle<Text> txtTimer;
  Handle<Text> txtValue;
  Handle<Node> shakingBox_;
  Handle<Node> light_;
  Handle<Node> done_;

  Item base_;
  ItemState itemState = ItemState::WAIT_COUNTDOWN;
};

}  // namespace ink
