/*
 * Pays a login reward as soon as the dialog is set up, and a second equal one after an earned
 * video. Both payments go through Grant, whose argument tells them apart.
 */
#include "core/save/DataManager.h"
#include "gui/Sounds.h"
#include "gui/dialogs/CloseWithClick.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "services/ads/AdsManager.h"

namespace ink {
namespace {

/// Greets the player with a few coins, which a video doubles.
class DailyLoginDialog : public BaseDialog {
 public:
  void Load(TemplateReader& reader) override {
    BaseDialog::Load(reader);
    reader.Require("reward_daily", reward_daily);
    reader.Bind("btnVideo", btnVideo);
    reader.Bind("txtReward", txtReward);
    reader.Handler("OnX2Rward", &DailyLoginDialog::OnX2Rward);
    reader.Handler("OnOK", CloseWithClick);
  }

  // The first payment does not wait for a tap, so closing the dialog loses nothing.
  void Setup(const DialogParams&) override { Grant(false); }

 private:
  void OnX2Rward() {
    PlaySound(MenuSoundIndex::CLICK);
    AdsManager::I().ShowRewardBasedVideo("DailyGift", this, [this](bool isEarned) {
      if (isEarned) Grant(true);
    });
  }

  // Each call adds reward_daily once, and only the text shows the total. With 50, opening adds 50
  // and shows 50; the video adds 50 more and shows 100. The second call hides the video button.
  void Grant(bool isSecond) const {
    DataManager::I().AddBrell(reward_daily, "DailyLoginDialog");
    btnVideo->SetActive(!isSecond);
    txtReward->SetNumber(isSecond ? 2 * reward_daily : reward_daily);
  }

  int reward_daily = 0;
  Handle<Node> btnVideo;
  Handle<Text> txtReward;
};

}  // namespace

INK_COMPONENT(DailyLoginDialog);

}  // namespace ink
