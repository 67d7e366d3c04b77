/*
 * Plays a card's opening and credits its item at the moment the animation reports the turn.
 * `OnShow` stores the grant as a debt in `grant_`; `Reveal` settles it on the animation event,
 * while hiding the card or showing another settles it early.
 */
#include "economy/grants/CardItem.h"

#include "core/config/ConfigDataManager.h"
#include "core/heroes/RankArt.h"
#include "core/match/PlayState.h"
#include "core/save/DataManager.h"
#include "economy/grants/ItemSlot.h"
#include "platform/effects/Animator.h"
#include "platform/render/Drawable.h"
#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

// The animation event that counts as the turn; other events are ignored.
constexpr std::string_view kOpenCardEvent = "footstep";
constexpr int kFragmentGoal = 10;

/// The first-launch tutorial asks a single fragment of a hero that the player has.
bool IsTutorialUpgrade(int hero) {
  return PlayState::I().isTutorial && ConfigDataManager::Hero(hero).getUnlocked();
}

}  // namespace

INK_COMPONENT(CardItem);

void CardItem::Load(TemplateReader& reader) {
  reader.BindOwn(skeletonGraphic);
  reader.Bind("face", face_);
  reader.Bind("light", light_);
  reader.Bind("objProgress", objProgress);
}

void CardItem::OnCreate() {
  skeletonGraphic->onEvent.Subscribe(this, [this](std::string_view event) {
    if (event == kOpenCardEvent) Reveal();
  });
}

void CardItem::OnDisable() {
  isShow = false;
  grant_.Settle();
}

void CardItem::OnShow(TypeItem itemType, int idHero, int addValue) {
  // The previous card's debt is settled before `grant_` is overwritten.
  grant_.Settle();
  item_ = {itemType, addValue, idHero};
  // The lambda holds its own copy of the item, so later changes to `item_` do not alter the debt.
  grant_ = Owed([item = item_] { item.Grant(kLocation); });
  isShow = true;
  OnShowComplete = {};

  const bool isHero = itemType == TypeItem::HERO;
  const ERank rank = isHero && PlayState::I().isTutorial ? ERank::D : item_.Rank();
  SetActive(true);
  face_->Show(item_);
  light_->color = RankArt::color_Rank(rank);
  objProgress->SetActive(false);
  skeletonGraphic->Play(isHero && rank >= ERank::A ? "OPEN_SL" : "OPEN");
}

// Settling comes before `ShowProgress`, which reads the saved count and would otherwise miss the
// new fragments.
void CardItem::Reveal() {
  isShow = false;
  grant_.Settle();
  if (item_.type == TypeItem::HERO) ShowProgress(IsTutorialUpgrade(item_.id) ? 1 : kFragmentGoal);
  // A copy, because it may well show the next card.
  if (const Action done = OnShowComplete) done();
}

// Expects the hero and amount of the preceding `OnShow`: the face shows twice `AddValue`, so 5
// after a first 5 reads x10, and `ShowProgress` counts the hero in `item_`. Both grants are made
// before the bar reads the total.
void CardItem::OnShowHeroProfile2(int IDHero, int AddValue) {
  const Item more{TypeItem::HERO, AddValue, IDHero};
  grant_.Settle();
  more.Grant(kLocation);
  face_->Show(more.Times(2));
  objProgress->SetActive(true);
  IsTutorialUpgrade(IDHero) ? ShowProgress(1) : objProgress->Show(IDHero);
  isShow = false;
  skeletonGraphic->Play("DOUBLED");
  if (const Action done = OnShowComplete) done();
}

void CardItem::ShowProgress(int goal) const {
  objProgress->SetActive(true);
  objProgress->ShowCount(DataManager::I().GetFragment(item_.id), goal);
}

}  // namespace ink
