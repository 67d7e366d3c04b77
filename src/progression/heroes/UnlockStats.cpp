/*
 * Fills the row of feature tiles for one hero and announces each feature once, when its level is
 * reached. A flag in Prefs for every hero and feature carries the news: OnCheckFeature sets it
 * after a level-up, and the next OnShow finds it, marks it as announced and opens the panel.
 * OnShow also remembers the hero, which a later tap on a tile relies on. Tile i stands for feature
 * i throughout.
 */
#include "progression/heroes/UnlockStats.h"

#include "core/config/ConfigDataManager.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/render/Sprite.h"
#include "platform/scene/TemplateReader.h"
#include "platform/system/Prefs.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "progression/heroes/FeatureTexts.h"
#include "progression/heroes/HeroProgress.h"

namespace ink {
namespace {

// Values of the flag in Prefs. Saved flags hold these numbers, so changing them would misread what
// players already have.
constexpr int kToAnnounce = 1;
constexpr int kAnnounced = 2;
constexpr float kTooltipSeconds = 2;
constexpr float kAnnouncementSeconds = 4;

std::string FlagKey(int hero, int feature) {
  return FormatText("first.unlock.hero_{0}.feature_{1}", hero, feature);
}

// Levels are stored from 0 and required levels count from 1: a feature for level 10 is reached at
// a stored 9.
bool HasReached(const HeroDataRecord& hero, int feature) {
  return hero.getLevel() + 1 >= hero.feature_atlevel.at(feature).Level_Require;
}

}  // namespace

INK_COMPONENT(UnlockStats);

void UnlockStats::Load(TemplateReader& reader) {
  // Sized before binding, because each handle is bound inside its own element.
  levelStats.resize(HeroDataRecord::kFeatureCount);
  for (size_t i = 0; i < levelStats.size(); ++i) {
    const std::string tile = FormatText("feature{0}", i);
    reader.Bind(tile, levelStats[i].imgBG);
    reader.Bind(tile + "/imgIcon", levelStats[i].imgIcon);
    reader.Bind(tile + "/txtDesc", levelStats[i].txtDesc);
    reader.Bind(tile + "/objLock", levelStats[i].objLock);
    reader.Bind(tile + "/objUnlock", levelStats[i].objUnlock);
  }
  reader.Bind("levelProgress", progress_);
  reader.Bind("objFeatureUnlock", objFeatureUnlock);
  reader.Bind("imgFeature", imgFeature);
  reader.Bind("txtFeatureTitle", txtFeatureTitle);
  reader.Bind("txtFeatureInfo", txtFeatureInfo);
  reader.Handler("OnBtnFeature", &UnlockStats::OnBtnFeature);
}

void UnlockStats::OnCheckFeature(const HeroDataRecord& hero) const {
  for (int i = 0; i < std::ssize(levelStats); ++i) {
    // Equality, not >=, so that a level-up marks just the features of the new level and does not
    // announce older ones again.
    if (hero.getLevel() + 1 == hero.feature_atlevel[i].Level_Require)
      Prefs::SetInt(FlagKey(hero.id, i), kToAnnounce);
  }
}

void UnlockStats::OnShow(int hero) {
  const HeroDataRecord& row = ConfigDataManager::Hero(hero);
  idHero = hero;
  progress_->Show(row.getLevel() + 1, row.getMaxLevel_1());
  for (int i = 0; i < std::ssize(levelStats); ++i) {
    const HeroDataRecord::FeatureAtLevel& feature = row.feature_atlevel[i];
    const Sprite& icon = GetFeatureIcon(hero, feature.idOption);
    if (!HasReached(row, i)) {
      // A locked tile shows the level it needs, such as Lv10, in place of its value.
      levelStats[i].SetData(FormatText("Lv{0}", feature.Level_Require), true, icon);
      continue;
    }
    levelStats[i].SetData(i == 0 ? "" : FeaturePercent(feature), false, icon);
    if (Prefs::GetInt(FlagKey(hero, i)) != kToAnnounce) continue;
    // Marked before the panel opens, so the next redraw of the same hero does not announce it
    // again.
    Prefs::SetInt(FlagKey(hero, i), kAnnounced);
    OnShowUnlockFeature(hero, i);
  }
}

const Sprite& UnlockStats::GetFeatureIcon(int hero, HeroOption option) {
  switch (option) {
    case HeroOption::Damge: return Sprites::Get("icons/attack");
    case HeroOption::HP: return Sprites::Get("icons/health");
    case HeroOption::Speed: return Sprites::Get("icons/speed");
    case HeroOption::KI: return Sprites::Get("icons/ki");
    case HeroOption::CRIT_DMG: return Sprites::Get("icons/crit");
    case HeroOption::CRIT_rate: return Sprites::Get("icons/bolt");
    // Any other option shows the hero's own picture, which is the one case that needs the hero's
    // number.
    default: return Sprites::Get(ConfigDataManager::Hero(hero).GetUltraSprite());
  }
}

void UnlockStats::OnShowUnlockFeature(int hero, int idFeature) {
  const HeroDataRecord::FeatureAtLevel& feature = ConfigDataManager::Hero(hero).feature_atlevel.at(idFeature);
  const FeatureText told = FeatureText::Announcement(feature);
  imgFeature->sprite = &GetFeatureIcon(hero, feature.idOption);
  txtFeatureTitle->SetText(told.title);
  txtFeatureInfo->SetText(told.text);
  objFeatureUnlock->SetActive(true);
  // Drops the timer of an earlier announcement. Without this, one shown 3 seconds after another
  // would be hidden by the first timer after 1 second instead of 4.
  CancelInvokes();
  InvokeUnscaled(kAnnouncementSeconds, [this] { HideAnnouncement(); });
}

void UnlockStats::OnBtnFeature(int id) {
  // The tile's hero is the one last given to OnShow, and hero 0 before that.
  const HeroDataRecord& hero = ConfigDataManager::Hero(idHero);
  const FeatureText told = FeatureText::Tooltip(hero.feature_atlevel.at(id), HasReached(hero, id));
  DialogManager::I().ShowToolTip(levelStats.at(id).imgBG->GetNode().WorldPosition(), told.title, told.text,
                                 {}, kTooltipSeconds);
}

void UnlockStats::LevelStats::SetData(std::string_view desc, bool isLocked, const Sprite& icon) const {
  imgBG->SetSprite(isLocked ? "ui/panel_inner" : "ui/panel_light");
  // The image keeps the address, so the sprite must outlive the tile; a temporary must not be
  // passed here.
  imgIcon->sprite = &icon;
  imgIcon->greyed = isLocked;
  txtDesc->SetText(desc);
  objLock->SetActive(isLocked);
  objUnlock->SetActive(!isLocked);
}

}  // namespace ink
