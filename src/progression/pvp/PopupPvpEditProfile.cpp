/*
 * Lets the player change name and avatar, both kept in the ladder's player entry. Show lists the
 * avatars of the unlocked heroes, and after each tap the grid, the mark and the preview are drawn
 * again from that entry. The list and the grid's cells run in the same order, which is how a
 * tapped index finds its avatar.
 */
#include "progression/pvp/PopupPvpEditProfile.h"

#include <utility>

#include "core/config/ConfigDataManager.h"
#include "core/heroes/RankArt.h"
#include "gui/Sounds.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/ui/InputField.h"
#include "progression/ladder/FLeaderBoardManager.h"
#include "progression/pvp/PVPPlayerInfo.h"
#include "progression/pvp/PortraitGrid.h"

namespace ink {
namespace {

/// The avatars in a row of the grid; below a single row the panel tells where more come from.
constexpr std::size_t kAvatarsInRow = 4;

}  // namespace

INK_COMPONENT(PopupPvpEditProfile);

void PopupPvpEditProfile::Load(TemplateReader& reader) {
  reader.Bind("inputFieldName", inputFieldName);
  reader.Bind("placeholder", placeholder_);
  reader.Bind("tfContent", tfContent);
  reader.Bind("preview", preview_);
  reader.Bind("txtMoreAvatars", moreAvatars_);
  reader.Handler("OnBack", &PopupPvpEditProfile::OnBack);
  tfContent->onClick = [this](int index) { OnCallbackIconItem(index); };
}

void PopupPvpEditProfile::Show(Action onClosed) {
  callback = std::move(onClosed);
  SetActive(true);
  // The current name is only a hint and the field itself starts empty, so closing the panel
  // without typing keeps the name.
  placeholder_->SetText(FLeaderBoardManager::I().pvpPlayerInfo.name + "...");
  inputFieldName->SetText("");

  listProfileIcons.clear();
  for (int id = 0; id < ConfigDataManager::I().configHeroData.Count(); ++id) {
    const HeroDataRecord& hero = ConfigDataManager::Hero(id);
    if (!hero.getUnlocked()) continue;
    // Each skin of an unlocked hero is one avatar, so an index here is not a hero id: if hero 0
    // has two skins and hero 1 is locked, index 2 is the first skin of hero 2, if that one is
    // unlocked.
    for (int level = 0; level < std::ssize(hero.skin_name); ++level) listProfileIcons.push_back({id, level});
  }
  moreAvatars_->SetActive(listProfileIcons.size() <= kAvatarsInRow);
  RefreshIconItem();
}

void PopupPvpEditProfile::RefreshIconItem() const {
  const PlayerInfo& player = FLeaderBoardManager::I().pvpPlayerInfo;
  std::vector<PortraitGrid::Choice> choices;
  for (const auto [id, level] : listProfileIcons) {
    const HeroDataRecord& hero = ConfigDataManager::Hero(id);
    // Each avatar level needs a rank of its own, since at() throws when a hero has fewer ranks
    // than skins.
    choices.push_back({.portrait = hero.GetAvatar(level),
                       .tint = RankArt::color_Rank(hero.ranks.at(static_cast<size_t>(level))),
                       .isSelected = id == player.iconId && level == player.iconLevel});
  }
  tfContent->Show(choices);
  preview_->Show(player);
}

void PopupPvpEditProfile::OnCallbackIconItem(int index) const {
  PlaySound(MenuSoundIndex::CHOOSE);
  const ProfileIcon& icon = listProfileIcons.at(static_cast<size_t>(index));
  FLeaderBoardManager::I().ChangePlayerIconId(icon.id, icon.level);
  RefreshIconItem();
}

void PopupPvpEditProfile::OnBack() {
  SetActive(false);
  if (!inputFieldName->GetText().empty())
    FLeaderBoardManager::I().ChangePlayerName(inputFieldName->GetText());
  // Runs after the name has been handed to the ladder, so whoever opened the panel can refresh
  // from it.
  if (callback) callback();
}

}  // namespace ink
