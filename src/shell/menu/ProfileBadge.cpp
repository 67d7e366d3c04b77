/*
 * Copies the name and avatar from the ladder's player record into the badge; nothing here listens
 * for changes, so whoever edits the profile must call OnShowProfile again.
 */
#include "shell/menu/ProfileBadge.h"

#include "core/config/ConfigDataManager.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "progression/ladder/FLeaderBoardManager.h"
#include "shell/widgets/Portraits.h"

namespace ink {

INK_COMPONENT(ProfileBadge);

void ProfileBadge::Load(TemplateReader& reader) {
  reader.Bind("imgIcon", imgIcon);
  reader.Bind("txtName", txtName);
}

void ProfileBadge::OnShowProfile() const {
  const PlayerInfo& player = FLeaderBoardManager::I().pvpPlayerInfo;
  txtName->SetText(player.name);
  // The avatar depends on the icon's level as well as its hero.
  ShowPortrait(*imgIcon, ConfigDataManager::Hero(player.iconId).GetAvatar(player.iconLevel));
}

}  // namespace ink
