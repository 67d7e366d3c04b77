/*
 * Adds to the basic card what belongs to a place in the list: tint, medal, number and the mark on
 * the player's own row.
 */
#include "progression/pvp/FLBItem.h"

#include <array>

#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "progression/ladder/PlayerInfo.h"

namespace ink {
namespace {

constexpr std::array kPodiumTints{Color::Rgb(0xf0a828), Color::Rgb(0x8fa6d0), Color::Rgb(0xc8743c)};
constexpr Color kRowTint = Color::Rgb(0x54479a);

}  // namespace

INK_COMPONENT(FLBItem);

void FLBItem::Load(TemplateReader& reader) {
  PVPPlayerInfo::Load(reader);
  reader.Bind("bg", bg);
  reader.Bind("sttBg", sttBg);
  reader.Bind("txtStt", txtStt);
  reader.Bind("ownMark", ownMark_);
}

void FLBItem::Show(const PlayerInfo& playerInfo, int place) const {
  PVPPlayerInfo::Show(playerInfo);
  // Places count from 1 and the tints from 0: place 3 takes the tint at index 2 and
  // "icons/medal_3", while place 4, or anything below 1, gets the plain tint and no medal.
  const bool hasMedal = place >= 1 && place <= std::ssize(kPodiumTints);
  bg->color = hasMedal ? kPodiumTints[static_cast<size_t>(place - 1)] : kRowTint;
  sttBg->SetActive(hasMedal);
  if (hasMedal) sttBg->SetSprite(FormatText("icons/medal_{0}", place));
  txtStt->SetNumber(place);
  ownMark_->SetActive(playerInfo.isPlayer);
}

}  // namespace ink
