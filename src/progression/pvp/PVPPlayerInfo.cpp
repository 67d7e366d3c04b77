/*
 * Fills a card from one ladder entry, part by part. Each part is bound as optional and tested
 * before use, so one class serves templates that have only some of them, and a derived card can
 * call this Load and Show before adding its own.
 */
#include "progression/pvp/PVPPlayerInfo.h"

#include "core/config/ConfigDataManager.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "progression/ladder/FlagManager.h"
#include "progression/ladder/PlayerInfo.h"
#include "shell/widgets/Portraits.h"

namespace ink {

INK_COMPONENT(PVPPlayerInfo);

void PVPPlayerInfo::Load(TemplateReader& reader) {
  reader.BindOptional("imgIcon", imgIcon);
  reader.BindOptional("imgFlag", imgFlag);
  reader.BindOptional("txtName", txtName);
  reader.BindOptional("txtPvpPoint", txtPvpPoint);
  reader.BindOptional("txtRank", txtRank);
}

void PVPPlayerInfo::Show(const PlayerInfo& playerInfo) const {
  if (imgIcon) {
    // The same iconId means a hero for the player and a computer fighter for a bot, so isPlayer
    // has to be right before the entry is shown.
    ShowPortrait(*imgIcon, playerInfo.isPlayer
                               ? ConfigDataManager::Hero(playerInfo.iconId).GetAvatar(playerInfo.iconLevel)
                               : ConfigDataManager::I().configFighterNPC.GetSpriteNPC(playerInfo.iconId));
  }
  // An unknown country assigns null, which also clears the flag of an entry shown earlier.
  if (imgFlag) imgFlag->sprite = FlagManager::I().GetCountryFlag(playerInfo.code);
  if (txtName) txtName->SetText(playerInfo.name);
  if (txtPvpPoint) txtPvpPoint->SetNumber(playerInfo.score);
  if (txtRank) txtRank->SetText(FormatText("#{0}", playerInfo.pvpTop));
}

}  // namespace ink
