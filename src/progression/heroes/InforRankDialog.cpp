/*
 * Fills a strip of rank pages for one hero and slides between them. Setup works out how many pages
 * apply and fills them, WalkIn moves to the hero's present rank, and the two arrow handlers reach
 * the same OnGoTo through Turn. index_start and totalRank link these steps, so Setup has to run
 * before anything moves the strip.
 */
#include "core/config/ConfigDataManager.h"
#include "core/heroes/RankArt.h"
#include "gui/Sounds.h"
#include "gui/dialogs/BaseDialog.h"
#include "platform/scene/TemplateReader.h"
#include "platform/scene/Tween.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "progression/heroes/HeroDialogParams.h"
#include "progression/heroes/HeroUIManager.h"

namespace ink {
namespace {

constexpr int kPageCount = 5;
constexpr int kLevelsPerRank = 10;
constexpr float kPageWidth = 420;
constexpr float kSlideSeconds = 0.5f;

/// Shows what a hero looks like at each of its ranks, one page at a time.
class InforRankDialog : public BaseDialog {
 public:
  void Load(TemplateReader& reader) override {
    BaseDialog::Load(reader);
    for (int k = 0; k < kPageCount; ++k) heroes[k].Bind(reader, FormatText("page{0}", k));
    reader.Bind("rectTf", rectTf);
    reader.Bind("btnNext", btnNext);
    reader.Bind("btnPrev", btnPrev);
    reader.Bind("txtName", txtName);
    reader.Handler("OnNext", [this] { Turn(1); });
    reader.Handler("OnPrev", [this] { Turn(-1); });
  }

  void Setup(const DialogParams& params) override {
    // Without parameters of this type the dialog keeps the hero it already had, which is hero 0 at
    // first.
    if (const auto* given = params.As<InforRankParams>()) idHero = given->ID;
    const HeroDataRecord& hero = ConfigDataManager::Hero(idHero);
    txtName->SetText(hero.name);
    // A locked hero opens on the first page. From here on index_start is the page in view, since
    // OnGoTo overwrites it.
    index_start = hero.getUnlocked() ? hero.getRank_Upped() : 0;
    // The smaller of what the level cap and the rank cap allow. The division drops the remainder:
    // a MaxLevel_UpRank of 49 gives 5 pages and 48 gives 4. A MaxRank_CanUp of 3 gives 4, because
    // the starting rank has a page too.
    totalRank = std::min((hero.MaxLevel_UpRank + 1) / kLevelsPerRank, hero.MaxRank_CanUp + 1);
    for (int k = 0; k < kPageCount; ++k) {
      heroes[k].objMe->SetActive(k < totalRank);
      if (k < totalRank) heroes[k].OnShowHero(hero, k);
    }
  }

  void WalkIn() override {
    BaseDialog::WalkIn();
    OnGoTo(index_start);
  }

 private:
  struct HeroData {
    void Bind(const TemplateReader& reader, const std::string& page) {
      reader.Bind(page, objMe);
      reader.Bind(page + "/heroUI", heroUI);
      reader.Bind(page + "/objRank", objRank);
      reader.Bind(page + "/imgrank", imgrank);
      reader.Bind(page + "/imgLock", imgLock);
    }

    void OnShowHero(const HeroDataRecord& hero, int rankUps) const {
      heroUI->OnShowRank(hero.id, rankUps);
      // With one rank-up done, pages 0 and 1 are open and page 2 on carry the lock. A hero not yet
      // unlocked has it on each page.
      imgLock->SetActive(!hero.getUnlocked() || hero.getRank_Upped() < rankUps);
      imgrank->SetSprite(RankArt::spriteRanks(hero.ranks[rankUps]));
    }

    void Focus(bool isShown) const {
      Tween::Scale(heroUI->GetNode(), Vec2(isShown ? 1.2f : 0.9f), kSlideSeconds).Unscaled();
      Tween::Scale(*objRank, Vec2(isShown ? 1.1f : 0.9f), kSlideSeconds).Unscaled();
      Tween::Move(imgrank->GetNode(), {0, isShown ? 20 : 0}, kSlideSeconds).Unscaled();
    }

    Handle<Node> objMe;
    Handle<HeroUIManager> heroUI;
    Handle<Node> objRank;
    Handle<Image> imgrank;
    Handle<Node> imgLock;
  };

  // The range is kept by OnGoTo, which hides the arrow that would lead past either end.
  void Turn(int pages) {
    PlaySound(MenuSoundIndex::CLICK);
    OnGoTo(index_start + pages);
    heroes[index_start].heroUI->ShowOff();
  }

  void OnGoTo(int index) {
    index_start = index;
    btnPrev->SetActive(index > 0);
    btnNext->SetActive(index < totalRank - 1);
    // Ends slides still under way, so that quick taps don't leave two tweens pulling at the same
    // node.
    Tween::KillWithin(*rectTf);
    // Page 2 puts the strip at x = -840; y stays as the template set it.
    Tween::Move(*rectTf, {-kPageWidth * static_cast<float>(index), rectTf->Position().y}, kSlideSeconds)
        .Unscaled();
    for (int k = 0; k < totalRank; ++k) heroes[k].Focus(k == index);
  }

  std::array<HeroData, kPageCount> heroes;
  Handle<Node> rectTf;
  Handle<Node> btnNext;
  Handle<Node> btnPrev;
  Handle<Text> txtName;
  int idHero = 0;
  int totalRank = 0;
  int index_start = 0;
};

}  // namespace

INK_COMPONENT(InforRankDialog);

}  // namespace ink
