/*
 * Draws two lists of gift cards and collects from them. A redraw asks `OnlineGifts` for the state
 * of each row by its index, and a tap is accepted or refused by the state its card was last given.
 * Collecting marks the row first, then hands out the gift, then redraws both lists. A change of
 * day while the panel is running sends it through `Setup` again.
 */
#include "core/save/DataManager.h"
#include "core/time/CurrentUser.h"
#include "economy/DayWatch.h"
#include "economy/gifts/ItemOnlineReward.h"
#include "gui/Prompts.h"
#include "gui/Sounds.h"
#include "gui/dialogs/BaseDialog.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/ui/ScrollView.h"
#include "services/ads/AdsManager.h"

namespace ink {
namespace {

constexpr char kLocation[] = "ItemOnlineReward";

/// The panel of the online gifts: a timed chain, and below it the chain that videos collect.
class NoelGiftDialog : public BaseDialog {
 public:
  void Load(TemplateReader& reader) override {
    BaseDialog::Load(reader);
    reader.Bind("tfContent", tfContent);
    reader.Bind("txtReset", txtTimer);
    reader.BindAll("timedGift", itemOnlineRewards);
    reader.BindAll("videoGift", itemOnlineRewardsVideo);
    reader.Handler("OnCollect", &NoelGiftDialog::OnCollect);
    reader.Handler("OnCollectVideo", &NoelGiftDialog::OnCollectVideo);
    reader.Handler("OnShowGems", [] { Prompts::OpenShop(PopupIapParams::TypePopup::GEMS); });
    reader.Handler("OnShowCoins", [] { Prompts::OpenShop(PopupIapParams::TypePopup::COINS); });
  }

  void Setup(const DialogParams&) override {
    DataManager::I().CheckResetNewDay();
    ItemRefresh();
    StartRoutine(RevealNextGift());
  }

 private:
  void OnCreate() override {
    DataManager::I().OnItemChange.Subscribe(this, [this] {
      // Changes that come while the panel is closed can be skipped, since `Setup` redraws the
      // cards.
      if (isShow) ItemRefresh();
    });
  }

  void Update() override {
    // `Setup` ignores its parameters, so an empty set is enough to run the daily reset and the
    // redraw.
    if (day_.HasDayChanged()) Setup({});
    for (ItemOnlineReward* row : itemOnlineRewards) row->OnUpdate();
    for (ItemOnlineReward* row : itemOnlineRewardsVideo) row->OnUpdate();
    txtTimer->SetKey("Online.Warning", CurrentUser::main().onedaySchedule.GetTimerMinutesAndHourAndSecond());
  }

  void ItemRefresh() const {
    for (int row = 0; row < std::ssize(itemOnlineRewards); ++row)
      itemOnlineRewards[row]->OnShow(OnlineGifts::TimedState(row));
    for (int row = 0; row < std::ssize(itemOnlineRewardsVideo); ++row)
      itemOnlineRewardsVideo[row]->OnShow(OnlineGifts::VideoState(row));
  }

  Routine RevealNextGift() {
    // The cards have their places only after the layout has run.
    co_await NextFrame();
    const int last = DataManager::I().saveData.get_online_reward_counter;
    // The counter holds the last collected row, or -1 for none, and the card after it is wanted.
    // With six cards, -1 gives 0 and 2 gives 3, while 5 is clamped to 4 and gives 5, the last
    // card, instead of an index past the end.
    const int next = std::clamp(last, -1, static_cast<int>(itemOnlineRewards.size()) - 2) + 1;
    tfContent->Reveal(itemOnlineRewards[next]->GetNode());
  }

  void OnCollect(int ID) {
    PlaySound(MenuSoundIndex::CLICK);
    const ItemOnlineReward& row = *itemOnlineRewards.at(ID);
    if (!row.IsCollectable()) return;
    const Item gift = row.Gift();
    const bool isX2 =
        gift.type == TypeItem::COIN || gift.type == TypeItem::GEM || gift.type == TypeItem::STONE;
    // Marking also saves the game, so the gift counts as taken before it is handed out.
    OnlineGifts::MarkTimedCollected(ID);
    OnlineGifts::Hand(gift, kLocation, isX2);
    ItemRefresh();
    StartRoutine(RevealNextGift());
  }

  void OnCollectVideo(int ID) {
    PlaySound(MenuSoundIndex::CLICK);
    if (!itemOnlineRewardsVideo.at(ID)->IsCollectable()) return;
    AdsManager::I().ShowRewardBasedVideo(kLocation, this, [this, ID](bool isEarned) {
      const ItemOnlineReward& row = *itemOnlineRewardsVideo[ID];
      // Time passes during the video, and a redraw, such as the one at a change of day, may have
      // altered the card. Its state is therefore tested again.
      if (!isEarned || !row.IsCollectable()) return;
      OnlineGifts::MarkVideoCollected(ID);
      OnlineGifts::Hand(row.Gift(), kLocation, false);
      ItemRefresh();
    });
  }

  Handle<ScrollView> tfContent;
  Handle<Text> txtTimer;
  std::vector<Handle<ItemOnlineReward>> itemOnlineRewards;
  std::vector<Handle<ItemOnlineReward>> itemOnlineRewardsVideo;
  DayWatch day_;
};

}  // namespace

INK_COMPONENT(NoelGiftDialog);

}  // namespace ink
