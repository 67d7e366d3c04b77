#pragma once

#include <vector>

#include "economy/DayWatch.h"
#include "platform/scene/Component.h"

namespace ink {

class Text;
class iconShop;

/// The shop's fragment panel: the day's six cells, and the paid reset that draws new ones.
class ModuleShop : public Component {
 public:
  /// Whether the first cell is still to be had, which earns the tab its dot.
  static bool checkNote();

  void Load(TemplateReader& reader) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;
  void ShowIconShop();
  void OnBuy(int shopId);
  void OnResetShop();

  std::vector<Handle<iconShop>> shopItems;
  Handle<Node> constent;
  Handle<Text> txtTimerReset;
  int priceReset = 0;
  DayWatch day_;
};

}  // namespace ink
