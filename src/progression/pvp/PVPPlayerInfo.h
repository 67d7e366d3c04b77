#pragma once

#include "platform/scene/Component.h"

namespace ink {

class Image;
class Portrait;
class Text;
struct PlayerInfo;

/// A card for one entry of the ladder. It fills whichever of "imgIcon", "imgFlag", "txtName", "txtPvpPoint"
/// and "txtRank" its template has.
class PVPPlayerInfo : public Component {
 public:
  void Show(const PlayerInfo& playerInfo) const;

  void Load(TemplateReader& reader) override;

 private:
  Handle<Portrait> imgIcon;
  Handle<Image> imgFlag;
  Handle<Text> txtName;
  Handle<Text> txtPvpPoint;
  Handle<Text> txtRank;
};

}  // namespace ink
