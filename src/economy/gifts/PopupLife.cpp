/*
 * Offers 30 lives for 50 gems or for an earned video. Both buttons end in `Refill`, which passes
 * on the number of lives and the place of the dogtag on screen. The text is redrawn on opening
 * and, while the popup is shown, whenever items change.
 */
#include "core/save/DataManager.h"
#include "core/time/CurrentUser.h"
#include "gui/Prompts.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "services/ads/AdsManager.h"

namespace ink {
namespace {

constexpr int kLives = 30;
constexpr int kGemPrice = 50;
constexpr std::string_view kLocation = "PopupLife";

/// Sells lives, for gems or for a video.
class PopupLife : public BaseDialog {
 public:
  void Load(TemplateReader& reader) override {
    BaseDialog::Load(reader);
    reader.Bind("txtDesc", txtDesc);
    reader.Bind("tfDogtag", tfDogtag);
    reader.Handler("OnGem", &PopupLife::OnGem);
    reader.Handler("OnFree", &PopupLife::OnFree);
  }

  void WalkIn() override {
    BaseDialog::WalkIn();
    OnRefresh();
  }

 private:
  void OnCreate() override {
    DataManager::I().OnItemChange.Subscribe(this, [this] {
      if (isShow) OnRefresh();
    });
  }

  void OnRefresh() const {
    const LifeSystemTask& lives = CurrentUser::main().lifeSystem;
    // Full lives get a text of their own, without a timer.
    lives.IsFull() ? txtDesc->SetKey("Other.DogtagFull")
                   : txtDesc->SetKey("Other.DogtagDesc", lives.GetTimer());
  }

  void OnGem() {
    PlaySound(MenuSoundIndex::CLICK);
    // 50 gems are enough and 49 are not. The check comes before the spending, so a player with too
    // few sees the prompt and loses nothing.
    if (DataManager::I().diamond() < kGemPrice) return Prompts::NotEnoughGems("Other.OK");
    DataManager::I().SpendDiamond(kGemPrice, kLocation);
    Refill();
  }

  void OnFree() {
    PlaySound(MenuSoundIndex::CLICK);
    AdsManager::I().ShowRewardBasedVideo(kLocation, this, [this](bool isEarned) {
      if (isEarned) Refill();
    });
  }

  void Refill() const { DialogManager::I().OnClaimDogtag(kLives, tfDogtag->WorldPosition()); }

  Handle<Text> txtDesc;
  Handle<Node> tfDogtag;
};

}  // namespace

INK_COMPONENT(PopupLife);

}  // namespace ink
