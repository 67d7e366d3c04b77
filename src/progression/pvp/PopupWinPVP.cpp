/*
 * Settles a won ladder fight as its result appears. Show works out the reward from the fight time
 * and the health left, adds the points to the ladder at once and hands tickets and gems over to be
 * claimed. The running numbers are display only, so the score does not wait for them. An earned
 * video grants the same amount of gems once more.
 */
#include <algorithm>

#include "battle/InGameManager.h"
#include "battle/match/GameManager.h"
#include "fight/BaseCharacter.h"
#include "platform/base/Saturate.h"
#include "platform/scene/TemplateReader.h"
#include "platform/scene/Tween.h"
#include "platform/text/Text.h"
#include "platform/text/TextFormat.h"
#include "progression/heroes/HeroUIManager.h"
#include "progression/ladder/FLeaderBoardManager.h"
#include "progression/pvp/VideoResultPopup.h"

namespace ink {
namespace {

constexpr float kPointsCountSeconds = 1;
constexpr float kGemCountSeconds = 0.7f;
constexpr int kDefaultCoins = 2000;

int ValueOf(const PVPReward& reward, CurrencyType type) {
  // A type that the reward lacks counts as 0, and if one is listed twice only the first is used.
  const auto found = std::ranges::find(reward.listRewards, type, &PVPReward::PvpRewardItem::rewardType);
  return found == reward.listRewards.end() ? 0 : found->value;
}

/// The result of a won ladder fight: the points counted onto the score, the new place, and the gems.
class PopupWinPVP : public VideoResultPopup {
 public:
  PopupWinPVP() : VideoResultPopup(ViewIndex::PvpView) {}

  void Load(TemplateReader& reader) override {
    VideoResultPopup::Load(reader);
    reader.Bind("hero", hero_);
    reader.Bind("txtCaption", txtPlace_);
    reader.Bind("txtPVPPoin", txtPVPPoin);
    reader.Bind("objTicket", objTicket);
    reader.Bind("objTicket/amount", txtTicket);
    reader.Bind("objGem", objGem);
    reader.Bind("objGem/amount", txtGem);
  }

  void Show() override {
    // Read before slot 1 goes back to its own hero.
    const int fighter = GameManager::I().player;
    VideoResultPopup::Show();
    hero_->OnShow(fighter);

    const InGameManager& battle = InGameManager::I();
    const PVPReward reward =
        GameManager::I().GetPvpWinReward(battle.fightTime, battle.Player()->HP(), battle.Player()->MaxHP());
    FLeaderBoardManager& ladder = FLeaderBoardManager::I();
    // Has to come before AddPlayerScore, because it needs the old score to start from; afterwards
    // the bonus would be counted in twice on the screen.
    CountPoints(ladder.pvpPlayerInfo.score, reward.pvpWinScore);
    ladder.AddPlayerScore(reward.pvpWinScore);
    txtPlace_->SetKey("Pvp.Rank", ladder.pvpPlayerInfo.pvpTop);

    gem = ValueOf(reward, CurrencyType::GEM);
    // Falls back to 2000 when the reward has no such item or its amount is not positive.
    coin = ValueOf(reward, CurrencyType::BRELLE) > 0 ? ValueOf(reward, CurrencyType::BRELLE) : kDefaultCoins;
    Award({TypeItem::TICKET_SPIN, ValueOf(reward, CurrencyType::TICKET_SPIN)}, objTicket, *txtTicket);
    Award({TypeItem::GEM, gem}, objGem, *txtGem);
  }

  /// No button offers the coins at present.
  void ClaimCoin() const { Item{TypeItem::COIN, coin}.Claim(kLocation, objGem->WorldPosition()); }

 private:
  // An amount of zero or less hides the row and claims nothing, so a reward without tickets leaves
  // no empty line.
  void Award(const Item& item, Handle<Node> row, Text& amount) {
    row->SetActive(item.value > 0);
    if (item.value <= 0) return;
    amount.SetNumber(item.value);
    ClaimSoon(item, row);
  }

  /// The score counts up while the bonus beside it counts down.
  void CountPoints(int start, int bonus) {
    // With a score of 1200 and a bonus of 30, a share of 0.5 shows 1215 and +15. The numbers are
    // captured by value, since the tween outlives this call.
    const auto show = [=, this](double share) {
      txtPVPPoin->SetText(FormatText("{0} <color=#00FF00><size=16>+{1}</size></color>",
                                     RoundToInt(start + share * bonus), RoundToInt(bonus * (1 - share))));
    };
    // Sets the text now, so the template's own text is not seen before the tween's first step.
    show(0);
    Tween::Value(*this, 0, 1, kPointsCountSeconds, show).SetEase(Ease::Linear).OnComplete([=, this] {
      // The last step drops the bonus and writes the plain sum, held at the limit of int instead
      // of overflowing.
      txtPVPPoin->SetNumber(SaturatingAdd(start, bonus));
    });
  }

  void OnVideoEarned() override {
    if (gem <= 0) return;
    // The factor runs from 1 to 2, so 15 gems count up to 30. Only the second 15 are claimed
    // below, as Show has already passed on the first.
    Tween::Value(*this, 1, 2, kGemCountSeconds, [this](double factor) {
      txtGem->SetNumber(RoundToInt(gem * factor));
    }).SetEase(Ease::Linear);
    ClaimSoon({TypeItem::GEM, gem}, objGem);
  }

  Handle<HeroUIManager> hero_;
  Handle<Text> txtPlace_;
  Handle<Text> txtPVPPoin;
  Handle<Node> objTicket;
  Handle<Text> txtTicket;
  Handle<Node> objGem;
  Handle<Text> txtGem;
  int coin = 0;
  int gem = 0;
};

}  // namespace

INK_COMPONENT(PopupWinPVP);

}  // namespace ink
