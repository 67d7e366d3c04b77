/*
 * Draws one bracket slot as vacant, rival, player, winner or beaten. Both public calls end in
 * `Show`, which sets every part of the slot again, so a node can be redrawn in any order. It also
 * keeps the portrait, which the view can read back after the saved bracket has changed.
 */
#include "progression/tournament/TounamentNode.h"

#include "core/config/ConfigDataManager.h"
#include "core/save/TournamentData.h"
#include "platform/scene/TemplateReader.h"
#include "platform/ui/Image.h"
#include "shell/widgets/Portraits.h"

namespace ink {
namespace {

struct SlotLook {
  Color fill;
  Color frame;
};
constexpr SlotLook kVacant{Color::Rgb(0x241e48), Color::Rgb(0x6f66a3)};
constexpr SlotLook kRival{Color::Rgb(0xc9b8ff), Color::Rgb(0xfff4e0)};
constexpr SlotLook kPlayer{Color::Rgb(0x8ff0ff), Color::Rgb(0x2ee6ff)};
constexpr SlotLook kWinner{Color::Rgb(0xffe2a0), Color::Rgb(0xffc83d)};
constexpr SlotLook kBeaten{Color::Rgb(0x77728c), Color::Rgb(0x8a86a0)};

// The player's colours come first, so a beaten player keeps them and is marked only by the grey
// portrait and the cross.
const SlotLook& LookOfTeam(bool isUser, bool isWin, bool isOut) {
  if (isUser) return kPlayer;
  if (isOut) return kBeaten;
  return isWin ? kWinner : kRival;
}

}  // namespace

INK_COMPONENT(TounamentNode);

void TounamentNode::Load(TemplateReader& reader) {
  reader.Bind("imgBg", imgBg);
  reader.Bind("imgIcon", imgIcon);
  reader.Bind("imgLine", imgLine);
  reader.Bind("frame", frame_);
  reader.Bind("vacancy", vacancy_);
  reader.Bind("halo", halo_);
  reader.Bind("cross", cross_);
}

void TounamentNode::OnShowUnlocked(const FighterPortrait& player, const TournamentNodeData& nodeData,
                                   bool isDecided) {
  // A negative id means that no fighter has reached this slot yet, unless it is the player's own.
  if (!nodeData.isUser && nodeData.CharId < 0) return OnShowLocked();
  // Not having won counts as a defeat only once the round is decided; before that both sides look
  // alike.
  Show(nodeData.isUser ? player : ConfigDataManager::I().configFighterNPC.GetSpriteNPC(nodeData.CharId),
       nodeData.isUser, nodeData.isWin, isDecided && !nodeData.isWin);
}

void TounamentNode::OnShowLocked() { Show(std::nullopt, false, false, false); }

void TounamentNode::Show(std::optional<FighterPortrait> whose, bool isUser, bool isWin, bool isOut) {
  shown_ = std::move(whose);
  const SlotLook& look = shown_ ? LookOfTeam(isUser, isWin, isOut) : kVacant;
  imgBg->color = look.fill;
  frame_->color = look.frame;
  imgIcon->SetActive(shown_.has_value());
  if (shown_) ShowPortrait(*imgIcon, *shown_);
  imgIcon->greyed = isOut;
  imgLine->SetActive(isWin);
  vacancy_->SetActive(!shown_);
  // The halo leaves the player's slot when the player is knocked out.
  halo_->SetActive(isUser && !isOut);
  cross_->SetActive(isOut);
}

}  // namespace ink
