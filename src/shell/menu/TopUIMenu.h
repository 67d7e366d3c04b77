#pragma once

#include "platform/scene/Component.h"

namespace ink {

class Text;

/// The counters at the top of a menu. Each opens its shop, and draws in the rewards that fly.
class TopUIMenu : public Component {
 public:
  void OnRefreshItem() const;

  static void OnShowCoinPacks();
  static void OnShowGemPacks();
  static void OnShowTicket();
  static void OnShowTicketSpin();

  void Load(TemplateReader& reader) override;

 private:
  struct Counter {
    Handle<Text> value;
    Handle<Node> icon;
  };

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override { PublishTargets(); }
  void PublishTargets() const;

  Counter coins_;
  Counter gems_;
  Counter lives_;
  Counter spinTickets_;  ///< A bar may lack this one.
  Handle<Node> objX2;
};

}  // namespace ink
