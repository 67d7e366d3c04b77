#pragma once

#include "gui/Popup.h"

namespace ink {

class PVPPlayerInfo;
class Text;

/// Stages the search for the opponent whom the ladder has already picked.
class PopupPvpFind : public Popup {
 public:
  using Popup::Show;
  /// `findSuccess` runs a second after the opponent has been revealed.
  void Show(Action findSuccess);

  void Load(TemplateReader& reader) override;

 private:
  Routine Search(Action findSuccess);
  void ShowFound(bool isFound) const;

  Handle<PVPPlayerInfo> playerInfo;
  Handle<PVPPlayerInfo> npcInfo;
  Handle<Node> placeholder_;
  Handle<Text> txtSearching_;
};

}  // namespace ink
