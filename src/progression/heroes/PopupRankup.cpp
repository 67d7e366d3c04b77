/*
 * Compares a hero's present rank with the next one and takes payment for the step by either of two
 * ways. Setup fills both sides, the prices and the video progress. OnRankup pays at once, while
 * OnRankUpVideo adds one watched video at a time to a stored count. Both ways end in Complete,
 * which raises the rank and hands over to the celebration dialog.
 */
#include "core/config/ConfigDataManager.h"
#include "core/heroes/RankArt.h"
#include "core/save/DataManager.h"
#include "core/time/CurrentUser.h"
#include "gui/Prompts.h"
#include "gui/dialogs/BaseDialog.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/scene/TemplateReader.h"
#include "platform/system/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Slider.h"
#include "progression/heroes/HeroButtons.h"
#include "progression/heroes/HeroDialogParams.h"
#include "progression/heroes/HeroPayments.h"
#include "progression/heroes/HeroStats.h"
#include "progression/heroes/HeroUIManager.h"
#include "services/ads/AdsManager.h"

namespace ink {
namespace {

constexpr int kVideosPerDay = 10;

// The count is kept per hero, and starts at kVideosPerDay while nothing is stored. The result
// stands for the stored number, so callers write through it, as CountVideo does.
StoredInt RemainingToday(const HeroDataRecord& hero) {
  return StoredInt(FormatText("remaining.rankup.hero.{0}", hero.id), kVideosPerDay);
}

/// Each rank has a count of its own.
StoredInt VideosWatched(const HeroDataRecord& hero) {
  // The rank's text is part of the storage key. Changing what ToString gives for a rank would cut
  // players off from the videos they have already counted there.
  return StoredInt(hero.saveKey + std::string(ToString(hero.getRank())), 0, Flush::Now);
}

// Each text gives the figure at the next rank and, smaller, the difference. Health going from 100
// to 120 reads 120 +20, and a critical rate going from 5 to 8 reads 8% +3%.
HeroStats::Values Gains(const HeroFigures& now, const HeroFigures& next) {
  const auto gain = [](std::int64_t before, std::int64_t after, std::string_view unit) {
    return FormatText("<color=#00e4fe>{0}{2}</color> <size=18><color=#75FA59>+{1}{2}</color></size>", after,
                      after - before, unit);
  };
  return {gain(now.hp, next.hp, ""), gain(now.attack, next.attack, ""),
          gain(now.crit.critValue, next.crit.critValue, "%"),
          FormatText("{0}% <size=18><color=#75FA59>+{1}%</color></size>", next.crit.critRate,
                     next.crit.critRate - now.crit.critRate)};
}

/// One side of the comparison.
struct InforRankup {
  void Bind(const TemplateReader& reader, const std::string& side) {
    reader.Bind(side + "/heroui", heroui);
    reader.Bind(side + "/imgRank", imgRank);
    reader.Bind(side + "/txtLevel", txtLevel);
    reader.Bind(side + "/figures", stats);
  }

  void ShowRank(const HeroDataRecord& hero, ERank rank, int levelCap) const {
    imgRank->SetSprite(RankArt::spriteRanks(rank));
    // Levels are stored from 0 and shown from 1, so a stored 9 reads as 10. Both sides show the
    // same level, as a rank-up changes the rank and the cap beside it.
    txtLevel->SetKey("Hero.LevelOf", hero.getLevel() + 1, levelCap);
    txtLevel->color = RankArt::color_Rank(rank);
  }

  Handle<HeroUIManager> heroui;
  Handle<Image> imgRank;
  Handle<Text> txtLevel;
  Handle<HeroStats> stats;
};

/// Sets a hero's rank beside the next one, and raises it for fragments and gems, or for videos.
class PopupRankup : public BaseDialog {
 public:
  void Load(TemplateReader& reader) override {
    BaseDialog::Load(reader);
    heroCurrent.Bind(reader, "heroCurrent");
    heroNext.Bind(reader, "heroNext");
    reader.Bind("stonePrice/value", txtStoneRequire);
    reader.Bind("gemPrice/value", txtGemRequire);
    reader.Bind("txtVideoCount", txtVideoCount);
    reader.Bind("imgVideoProgress", imgVideoProgress);
    reader.Bind("objAnimVideoReady", objAnimVideoReady);
    reader.Handler("OnRankup", &PopupRankup::OnRankup);
    reader.Handler("OnRankUpVideo", &PopupRankup::OnRankUpVideo);
  }

  void Setup(const DialogParams& params) override {
    // Without parameters of this type the dialog stays with the hero it last showed.
    if (const auto* given = params.As<PopupRankupParams>()) IDHero = given->idHero;
    const HeroDataRecord& hero = Hero();
    const HeroFigures now = HeroFigures::Now(hero);
    heroCurrent.heroui->OnShow(IDHero);
    heroCurrent.ShowRank(hero, hero.getRank(), hero.getMaxLevel_RankCurrent());
    heroCurrent.stats->Show(now);
    heroNext.heroui->OnShowNextRank(IDHero);
    heroNext.ShowRank(hero, hero.getRankNext(), hero.getMaxLevel_RankNext());
    heroNext.stats->Show(Gains(now, HeroFigures::AtNextRank(hero)));
    ShowPrices();
    UpdateTextVideo();
  }

 private:
  void OnCreate() override {
    // Fragments and gems can change while the dialog is open. When it is hidden the prices are
    // left alone, since Setup writes them again.
    DataManager::I().OnItemChange.Subscribe(this, [this] {
      if (isShow) ShowPrices();
    });
  }

  const HeroDataRecord& Hero() const { return ConfigDataManager::Hero(IDHero); }

  void ShowPrices() const {
    const int held = DataManager::I().GetFragment(IDHero);
    const int needed = Hero().ValueStoneRequire();
    const int gems = HeroPayments::RankUpGems(Hero());
    // Holding 7 of 10 shows the 7 in red; from 10 on it is white.
    txtStoneRequire->SetText(
        FormatText("<color={0}>{1}</color>/{2}", held >= needed ? "white" : "red", held, needed));
    txtGemRequire->SetNumber(gems);
    txtGemRequire->color = PriceColor(DataManager::I().diamond() >= gems);
  }

  void UpdateTextVideo() const {
    const int watched = VideosWatched(Hero());
    const int needed = HeroPayments::RankUpVideos(Hero());
    txtVideoCount->SetText(FormatText("{0}/{1}", watched, needed));
    imgVideoProgress->SetProgress(static_cast<float>(watched), static_cast<float>(needed));
    // The ready animation needs both a video left for today and one that can play now, so it can
    // be off while the button still answers.
    objAnimVideoReady->SetActive(RemainingToday(Hero()) > 0 && AdsManager::I().IsVideoReady());
  }

  void OnRankup() {
    // The rank goes up only if PayForRank reports success; otherwise the dialog stays open as it
    // was.
    if (HeroPayments::PayForRank(Hero())) Complete();
  }

  void OnRankUpVideo() {
    if (RemainingToday(Hero()) > 0) {
      return AdsManager::I().ShowRewardBasedVideo("PopupRankUp", this, [this](bool isEarned) {
        if (isEarned) CountVideo();
      });
    }
    // This branch also takes in a count below zero, which is put back to 0 before the player is
    // told to wait.
    RemainingToday(Hero()) = 0;
    UpdateTextVideo();
    Prompts::Message(Localize("Hero.VideosTomorrow", CurrentUser::main().onedaySchedule.GetTimer()));
  }

  // Called for an earned reward only, so a video broken off costs nothing from today's count. If 5
  // are needed, the fifth makes the test 5 >= 5 and completes the rank-up. That call has to come
  // last: it changes the rank, and with it the key that VideosWatched reads.
  void CountVideo() {
    RemainingToday(Hero()) -= 1;
    VideosWatched(Hero()) += 1;
    UpdateTextVideo();
    if (VideosWatched(Hero()) >= HeroPayments::RankUpVideos(Hero())) Complete();
  }

  void Complete() {
    // The rank is raised before PopupUnlock opens, because that dialog reads the hero's rank
    // afresh to show the new level cap. isRankup keeps it from treating the hero as newly won.
    Hero().OnUpRank();
    DialogManager::Hide(this);
    DialogManager::Show(DialogIndex::PopupUnlock, PopupUnlockParams{.ID = IDHero, .isRankup = true});
  }

  InforRankup heroCurrent;
  InforRankup heroNext;
  Handle<Text> txtStoneRequire;
  Handle<Text> txtGemRequire;
  Handle<Text> txtVideoCount;
  Handle<Slider> imgVideoProgress;
  Handle<Node> objAnimVideoReady;
  int IDHero = 0;
};

}  // namespace

INK_COMPONENT(PopupRankup);

}  // namespace ink
