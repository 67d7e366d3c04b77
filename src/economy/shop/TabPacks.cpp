/*
 * Offers packs that can each be taken once, with OncePacks remembering which are gone. On
 * enabling, the untaken chapters are gathered into a list, and the arrows move a place along it.
 * OnGotoChapter keeps that place within the list and hands the chapter found there to DrawChapter.
 * Taking a pack marks it and opens the dialog that receives its contents; the gem and ad packs are
 * covered by a block once taken.
 */
#include <algorithm>

#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "economy/grants/PackList.h"
#include "economy/offers/OncePacks.h"
#include "fight/look/FighterFigure.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/base/Log.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "services/analytics/FirebaseAnalyticsManager.h"

namespace ink {
namespace {

constexpr const char* kLocation = "TabPacks";

/// Offers the packs that can be taken once: the gem pack, the removal of ads, and one for each chapter, of
/// which it shows one at a time.
class TabPacks : public Component {
 public:
  void Load(TemplateReader& reader) override {
    reader.Bind("chapterPack", chapterPack_);
    reader.Bind("allTaken", allTaken_);
    reader.Bind("scene", scene_);
    reader.Bind("hero", hero_);
    reader.Bind("hoard", hoard_);
    reader.Bind("chapterContents", chapterContents_);
    reader.Bind("txtTileChappter", txtTileChappter);
    reader.Bind("btnPackKey", btnPackKey);
    reader.Bind("btnPackKey/label", txtCostPackKey);
    reader.Bind("btnLeft", btnLeft);
    reader.Bind("btnRight", btnRight);
    reader.Bind("gemContents", gemContents_);
    reader.Bind("imgBlockPackGem", imgBlockPackGem);
    reader.Bind("imgBlockPackRemoveAds", imgBlockPackRemoveAds);
    reader.Handler("OnBuyPackKey", &TabPacks::OnBuyPackKey);
    reader.Handler("OnBuyPackGem", &TabPacks::OnBuyPackGem);
    reader.Handler("OnBuyPackRemoveAds", &TabPacks::OnBuyPackRemoveAds);
    // The arrows may ask for a place outside the list; OnGotoChapter brings it back to the nearest
    // end.
    reader.Handler("OnNextPackChapter", [this] { OnGotoChapter(shown_ + 1); });
    reader.Handler("OnPrevPackChapter", [this] { OnGotoChapter(shown_ - 1); });
    for (const char* name : {"OnBuyGaskelPack", "OnBuyWendrimPack"})
      reader.Handler(name, [] { PlaySound(MenuSoundIndex::CHOOSE); });
  }

 private:
  void OnEnable() override {
    OnInitChapterPack();
    gemContents_->Show(BuyPackDialogParams::OnGetPackGem(kLocation).listData);
    OnSetBlock();
  }

  void OnInitChapterPack() {
    // When this is set, chapters the player has not reached are offered too.
    const bool offersAll = FirebaseAnalyticsManager::instance().remote.isTest_IAP();
    ListIDPackChapterAvailable.clear();
    for (int chapter = 0; chapter < GameConfig::MAX_MAP; ++chapter) {
      // Chapters count from 0. With MapCurrent at 2 and chapter 1 already taken, the list becomes
      // 0 and 2, unless all chapters are offered.
      if (!OncePacks::IsChapterPackTaken(chapter) && (offersAll || chapter <= DataManager::I().MapCurrent))
        ListIDPackChapterAvailable.push_back(chapter);
    }
    // This is a place in the list, not a chapter: in the list 2, 3 it shows chapter 2.
    OnGotoChapter(0);
  }

  /// Shows the pack at this place of the list, or the nearest one.
  void OnGotoChapter(int place) {
    const int count = static_cast<int>(ListIDPackChapterAvailable.size());
    // Hidden before the count is tested, so that with an empty list the notice stands in its
    // place.
    chapterPack_->SetActive(false);
    allTaken_->SetActive(count == 0);
    if (count == 0) return Log::Info("Het Pack");
    // The empty list has to be dealt with before this, since std::clamp needs a lower bound that
    // is not above the upper one. If the last of three packs is taken at place 2, the count falls
    // to 2 and the place becomes 1.
    shown_ = std::clamp(place, 0, count - 1);
    btnLeft->SetActive(shown_ > 0);
    btnRight->SetActive(shown_ < count - 1);
    chapterPack_->SetActive(true);
    DrawChapter(ListIDPackChapterAvailable[shown_]);
  }

  void DrawChapter(int chapter) const {
    // The same call fills the dialog in OnBuyPackKey, so a change to what a pack holds reaches
    // both the preview and the grant.
    const std::vector<PackData> contents = BuyPackDialogParams::OnGetPackKey(kLocation, chapter).listData;
    // Chapter 0 is shown to the player as 1.
    txtTileChappter->SetKey("Pack.Chapter", chapter + 1);
    txtCostPackKey->SetKey(OncePacks::ChapterPackPrice(chapter));
    // The button carries the chapter itself and not its place, since places shift as packs are
    // taken and OnBuyPackKey erases by chapter.
    btnPackKey->arg = std::to_string(chapter);
    scene_->SetSprite(OncePacks::ChapterPackScene(chapter));
    chapterContents_->Show(contents);

    // Looks for the first entry whose item is a hero; its id then chooses the figure. A pack
    // without one shows the hoard instead.
    const auto fragments = std::ranges::find(contents, PackData::Kind::HERO, &PackData::item);
    const bool hasHero = fragments != contents.end();
    hoard_->SetActive(!hasHero);
    hero_->SetActive(hasHero);
    // From here on the iterator is read, which the end of the list would not allow.
    if (!hasHero) return;
    hero_->Show(FighterKind::Hero, fragments->id, ConfigDataManager::Hero(fragments->id).getSkin());
    hero_->Perform("idle_Show");
  }

  void OnBuyPackKey(int chapter) {
    PlaySound(MenuSoundIndex::CHOOSE);
    // std::erase returns how many entries it removed. A second tap for the same chapter finds none
    // and stops here, so a pack opens one dialog.
    if (std::erase(ListIDPackChapterAvailable, chapter) == 0) return;
    OncePacks::MarkChapterPackTaken(chapter);
    // With the entry gone, the same place now holds the following pack, or the one before it if
    // the last was taken.
    OnGotoChapter(shown_);
    DialogManager::Show(DialogIndex::PopupBuyPacks, BuyPackDialogParams::OnGetPackKey(kLocation, chapter));
  }

  void OnBuyPackGem() {
    PlaySound(MenuSoundIndex::CHOOSE);
    // The block drawn by OnSetBlock is only the visible sign; this test is what stops a second
    // taking.
    if (OncePacks::IsGemPackTaken()) return;
    DialogManager::Show(DialogIndex::PopupBuyPacks, BuyPackDialogParams::OnGetPackGem(kLocation));
    OncePacks::MarkGemPackTaken();
    OnSetBlock();
  }

  void OnBuyPackRemoveAds() {
    if (OncePacks::AreAdsRemoved()) return;
    PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Show(DialogIndex::PopupRemoveAds);
    // Whether the ads are gone is known only after the dialog, so the blocks are drawn again when
    // it closes. The panel may have gone by then, hence the handle and its test.
    DialogManager::AddOnCloseCallback([self = Handle<TabPacks>(*this)] {
      if (self) self->OnSetBlock();
    });
  }

  void OnSetBlock() const {
    imgBlockPackGem->SetActive(OncePacks::IsGemPackTaken());
    imgBlockPackRemoveAds->SetActive(OncePacks::AreAdsRemoved());
  }

  Handle<Node> chapterPack_;
  Handle<Node> allTaken_;
  Handle<Image> scene_;
  Handle<FighterFigure> hero_;
  Handle<Node> hoard_;
  Handle<PackList> chapterContents_;
  Handle<Text> txtTileChappter;
  Handle<Button> btnPackKey;
  Handle<Text> txtCostPackKey;
  Handle<Node> btnLeft;
  Handle<Node> btnRight;
  Handle<PackList> gemContents_;
  Handle<Node> imgBlockPackGem;
  Handle<Node> imgBlockPackRemoveAds;

  /// Ascending.
  std::vector<int> ListIDPackChapterAvailable;
  /// The place in that list of the pack that is shown.
  int shown_ = 0;
};

}  // namespace

INK_COMPONENT(TabPacks);

}  // namespace ink
