#pragma once

#include "progression/pvp/PVPPlayerInfo.h"

namespace ink {

/// One row of the ladder: a card with its place, and a medal for the first three. Template:
/// "ui/modes/FLBItem".
class FLBItem : public PVPPlayerInfo {
 public:
  void Show(const PlayerInfo& playerInfo, int place) const;

  void Load(TemplateReader& reader) override;

 private:
  Handle<Image> bg;
  Handle<Image> sttBg;
  Handle<Text> txtStt;
  Handle<Node> ownMark_;
};

}  // namespace ink
