#pragma once

#include <string>
#include <vector>

#include "economy/DayWatch.h"
#include "economy/gifts/DailyItemUI.h"
#include "platform/base/Enum.h"

namespace ink {

/// The daily gift: one a day from a table of four weeks, whose last week repeats. Right after today's has
/// been taken, a video takes tomorrow's as well. The table is the template's `<gift>` elements.
class PopupDailyGift : public Component {
 public:
  /// HERO_0 is the hero of the seventh day.
  INK_MEMBER_ENUM(TypeItem, COIN, GEM, COMMON_KEY, EPIC_KEY, HERO_0, RANDOM_HERO, STONE);

  struct DailyItem {
    TypeItem typeItem = TypeItem::COIN;
    int value = 0;
    int itemLevel = 0;  ///< A stone's tier.
  };

  /// Both callbacks run at `Back`.
  void Show(Action claimCallback = {}, std::function<void(bool)> onClose = {});

  /// After a showing in which a gift was taken, a sale is offered.
  void Back();

  void Load(TemplateReader& reader) override;

 private:
  void OnCreate() override;
  void OnDisable() override;

  void Update() override;
  void ShowToday();
  void OnClaim();
  void DrawSlots();
  DailyItemUI::State StateOf(int slot) const;
  std::string GetSpriteItem(int id) const;

  std::vector<DailyItem> dailyItems;
  std::vector<Handle<DailyItemUI>> dailyItemUIs;
  std::vector<std::string> spriteItem;
  Handle<Text> txtWeek_;

  int _giftId = 0;
  int _giftUIId = 0;
  std::function<void(bool)> onClose;
  Action claimCallback;
  bool isCollected = false;
  bool isShowing = false;
  DayWatch day_;
};

}  // namespace ink
