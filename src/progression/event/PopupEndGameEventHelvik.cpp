/*
 * Shows the result of an event fight: it turns the damage dealt into points, credits them as it
 * opens, and gives coins as well once a video has been earned. The points do not depend on the
 * video.
 */
#include "battle/InGameManager.h"
#include "core/save/DataManager.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "progression/event/EventPoints.h"
#include "progression/heroes/HeroUIManager.h"
#include "progression/heroes/Team.h"
#include "progression/pvp/VideoResultPopup.h"

namespace ink {
namespace {

constexpr int kVideoCoins = 2000;

/// The result of an event fight, won or lost: its points, and coins for a video.
class PopupEndGameEventHelvik : public VideoResultPopup {
 public:
  PopupEndGameEventHelvik() : VideoResultPopup(ViewIndex::EventHelvikView) {}

  void Load(TemplateReader& reader) override {
    VideoResultPopup::Load(reader);
    reader.Bind("hero", hero_);
    reader.Bind("txtPoint", txtPoint_);
    reader.Bind("points/amount", txtPointCard_);
    reader.Bind("objCoin", objCoin);
    reader.Bind("objCoin/amount", txtCoin_);
    reader.Bind("objGetCoin/label", txtOffer_);
  }

  void Show() override {
    VideoResultPopup::Show();
    hero_->OnShow(Team::Leader());
    // EventPoints limits the damage to between zero and the three bosses' full health, so half of
    // that health earns the score midway between the least and the most.
    const int points = EventPoints(InGameManager::I().totalDameAttackToHelvik);
    txtPoint_->SetKey("Event.Points", points);
    txtPointCard_->SetNumber(points);
    // The coin texts are filled in here because OnVideoEarned only reveals the node and claims the
    // coins.
    txtCoin_->SetNumber(kVideoCoins);
    txtOffer_->SetKey("Event.CoinOffer", kVideoCoins);
    // Credited on opening, so the points do not wait for a button. Each call of Show adds them
    // anew.
    DataManager::I().HelvikPoint += points;
  }

 private:
  void OnVideoEarned() override {
    objCoin->SetActive(true);
    ClaimSoon({TypeItem::COIN, kVideoCoins}, objCoin);
  }

  Handle<HeroUIManager> hero_;
  Handle<Text> txtPoint_;
  Handle<Text> txtPointCard_;
  Handle<Node> objCoin;
  Handle<Text> txtCoin_;
  Handle<Text> txtOffer_;
};

}  // namespace

INK_COMPONENT(PopupEndGameEventHelvik);

}  // namespace ink
