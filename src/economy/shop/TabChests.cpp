#include "core/save/DataManager.h"
#include "core/time/CurrentUser.h"
#include "economy/shop/TabChest.h"
#include "gui/widgets/TutorialView1.h"
#include "platform/input/Input.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "services/ads/AdsManager.h"

namespace ink {
namespace {

/// Its free opening takes a video.
class TabChestCommon : public TabChest {
 public:
  TabChestCommon() : TabChest({kSingle, TypeMission::CHEST_COMMON, "common_key"}) {}

 private:
  static constexpr Opening kSingle{&RewardParams::OnGecCommonData, 1, 250, "TabChestCommon"};

  TimerSchedule& Timer() const override { return CurrentUser::main().commonChestSchedule; }
  int Keys() const override { return DataManager::I().commonkey(); }
  void SpendKey(const char* location) const override { DataManager::I().SpendCommonKey(1, location); }

  void OnOpenFree() override {
    AdsManager::I().ShowRewardBasedVideo(kSingle.location, this, [this](bool isEarned) {
      if (isEarned) TabChest::OnOpenFree();
    });
  }
};

/// It also opens ten at once, counts towards an achievement, and ends the guidance on the first epic key.
class TabChestEpic : public TabChest {
 public:
  TabChestEpic() : TabChest({kSingle, TypeMission::CHEST_EPIC, "epic_key"}) {}

  void Load(TemplateReader& reader) override {
    TabChest::Load(reader);
    if (!reader.ReadRef("tutorialKey", tutorialKey)) reader.Fail("needs the attribute \"tutorialKey\"");
    reader.Bind("btnGem/caption", txtOpen1);
    reader.Bind("btnGemx10/caption", txtOpen2);
    reader.Handler("OnOpenGemx10", [this] { OpenForGems(kTenfold); });

    Handle<Text> price;
    reader.Bind("btnGemx10/label", price);
    price->SetNumber(kTenfold.gems);
  }

 private:
  static constexpr Opening kSingle{&RewardParams::OnGetEpicData, 1, 1000, "TabChestEpic"};
  static constexpr Opening kTenfold{&RewardParams::OnGetEpicDatax10, 10, 9000, "TabChestEpicx10"};
  /// Values of `guidanceStage_`: the main menu has shown its step, and this panel has shown its own.
  static constexpr int kSentToShop = 2;
  static constexpr int kGuided = 33;

  TimerSchedule& Timer() const override { return CurrentUser::main().epicChestSchedule; }
  int Keys() const override { return DataManager::I().epickey(); }
  void SpendKey(const char* location) const override { DataManager::I().SpendEpicKey(1, location); }
  bool OffersFree() const override { return TabChest::OffersFree() && !tutorialKey->isTutorialRunning(); }
  /// The free opening is shown as one more key.
  int KeysShown() const override { return SaturatingAdd(Keys(), OffersFree() ? 1 : 0); }

  void OnEnable() override {
    txtOpen1->SetText(Localize("Chest.Open") + " x1");
    txtOpen2->SetText(Localize("Chest.Open") + " x10");
    if (guidanceStage_ == kSentToShop) {
      guidanceStage_ = kGuided;
      TutorialView1::Schedule("TabChestEpic");
      tutorialKey->OnShow();
    }
    TabChest::OnEnable();
  }

  void Update() override {
    if (Input::KeyDown(Key::Escape) && tutorialKey->OnNextTutorial()) return;
    TabChest::Update();
  }

  // The guidance goes on without a key too, so that it never holds the player.
  void OnOpenKey() override {
    TabChest::OnOpenKey();
    tutorialKey->OnNextTutorial();
  }

  void OnOpenReward(const Opening& opening) override {
    DataManager::I().CountAchievement(TypeMission::USING_EPIC_CHEST, opening.chests);
    TabChest::OnOpenReward(opening);
  }

  Handle<TutorialView1> tutorialKey;
  Handle<Text> txtOpen1;
  Handle<Text> txtOpen2;
  StoredInt guidanceStage_{"epic_key_tutorial"};
};

}  // namespace

INK_COMPONENT(TabChestCommon);
INK_COMPONENT(TabChestEpic);

}  // namespace ink
