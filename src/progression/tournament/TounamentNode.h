#pragma once

#include <optional>

#include "core/heroes/FighterPortrait.h"
#include "platform/scene/Component.h"

namespace ink {

class Image;
class Portrait;
struct TournamentNodeData;

/// One slot of the drawn bracket, with the line that leads on from it. Template:
/// "ui/modes/parts/BracketSlot".
class TounamentNode : public Component {
 public:
  /// The player's slot shows `player`, whichever team was drawn into it. `isDecided` greys a loser.
  void OnShowUnlocked(const FighterPortrait& player, const TournamentNodeData& nodeData, bool isDecided);
  void OnShowLocked();

  /// Empty while the slot shows nobody.
  const std::optional<FighterPortrait>& Shown() const { return shown_; }

  void Load(TemplateReader& reader) override;

 private:
  void Show(std::optional<FighterPortrait> whose, bool isUser, bool isWin, bool isOut);

  Handle<Image> imgBg;
  Handle<Portrait> imgIcon;
  Handle<Node> imgLine;
  Handle<Image> frame_;
  Handle<Node> vacancy_;
  Handle<Node> halo_;
  Handle<Node> cross_;
  std::optional<FighterPortrait> shown_;
};

}  // namespace ink
