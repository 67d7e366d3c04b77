/*
 * Dresses a hero's model for a number of rank-ups and keeps it lively with a show-off animation at
 * random intervals. Every way of showing ends in OnShowRank, which checks the skin, dresses the
 * figure and starts the timer afresh. Disabling the component stops the timer, and only another
 * show starts it again.
 */
#include "progression/heroes/HeroUIManager.h"

#include "core/config/ConfigDataManager.h"
#include "fight/look/FighterFigure.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

constexpr std::array<std::string_view, 3> idleAnims{"idle_1_1", "idle_2_1", "idle_3_1"};
/// Heroes who stand side by side should not breathe in step.
constexpr float kIdleOffset = 0.3f;
constexpr float kFlashSeconds = 0.5f;

}  // namespace

INK_COMPONENT(HeroUIManager);

void HeroUIManager::Load(TemplateReader& reader) {
  reader.Read("autoAnim", autoAnim);
  reader.Bind("skeleton", skeleton);
  reader.BindOptional("light", light_);
}

FighterFigure& HeroUIManager::Figure() const { return *skeleton; }

void HeroUIManager::ShowAhead(int idHero, int rankUps) {
  const bool isKnown = ConfigDataManager::I().configHeroData.Contains(idHero);
  SetActive(isKnown);
  if (!isKnown) return;
  const HeroDataRecord& hero = ConfigDataManager::Hero(idHero);
  // From here on the count is absolute: a hero with 2 rank-ups, shown one ahead, asks for skin 3.
  // If there is no such skin, the error is logged and the model keeps its former look.
  rankUps += hero.getRank_Upped();
  if (rankUps < std::ssize(hero.skin_name)) return OnShowRank(idHero, rankUps);
  Log::Error("Rank up value {0} exceeds skin names length for hero ID: {1}", rankUps, idHero);
}

void HeroUIManager::OnShowRankMax(int idHero) {
  OnShowRank(idHero, ConfigDataManager::Hero(idHero).MaxRank_CanUp);
}

void HeroUIManager::OnShowRank(int idHero, int rank_skin) {
  const HeroDataRecord& hero = ConfigDataManager::Hero(idHero);
  if (rank_skin < 0 || rank_skin >= std::ssize(hero.skin_name)) {
    return Log::Error("Invalid rank_skin: {0} for hero ID: {1}", rank_skin, idHero);
  }
  Dress(hero, rank_skin);
  // Drops the timer of the previous show; without this each redraw would add another chain of
  // show-offs.
  CancelInvokes();
  ShowOffAfter(3, 11);
}

void HeroUIManager::Dress(const HeroDataRecord& hero, int rankUps) {
  const std::string& skin = hero.skin_name[rankUps];
  // A locked hero keeps the first stance whatever the skin. For an unlocked one the last stance
  // serves all higher ranks, so 4 rank-ups give index 2, "idle_3_1".
  const std::string_view idle =
      idleAnims[hero.getUnlocked() ? std::min<size_t>(rankUps, idleAnims.size() - 1) : 0];
  // Screens redraw whenever an item changes, which must not make the hero twitch.
  const bool isShown = skeleton->GetData() == FighterLooks::Get(FighterKind::Hero, hero.id).get();
  // Hero, skin and stance must all match to skip the redraw; a rank-up may change the skin and
  // leave the stance as it is.
  if (isShown && skeleton->SkinName() == skin && idleAnim == idle) return;
  idleAnim = idle;
  skeleton->Show(FighterKind::Hero, hero.id, skin, idle);
  skeleton->State().Advance(Random::Cosmetic().Range(0.0f, kIdleOffset));
  if (light_) light_->color = FighterLooks::ColorOf(FighterKind::Hero, hero.id);
}

void HeroUIManager::ShowOff() const { skeleton->Perform("idle_Show"); }

void HeroUIManager::Celebrate() const {
  skeleton->Flash(Color::White(), kFlashSeconds);
  ShowOff();
}

void HeroUIManager::ShowOffAfter(int leastSeconds, int mostSeconds) {
  if (!autoAnim) return;
  Invoke(static_cast<float>(Random::Cosmetic().Range(leastSeconds, mostSeconds + 1)), [this] {
    ShowOff();
    // Sets itself up again after each performance, with a longer wait than the first, until
    // CancelInvokes ends the chain.
    ShowOffAfter(15, 29);
  });
}

}  // namespace ink
