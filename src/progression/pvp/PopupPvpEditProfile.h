#pragma once

#include <vector>

#include "gui/Popup.h"

namespace ink {

class InputField;
class PortraitGrid;
class PVPPlayerInfo;
class Text;

/// The panel in which the player chooses a name and an avatar. An avatar is saved as it is tapped, the name
/// as the panel closes. The ladder screen and the settings each include one.
class PopupPvpEditProfile : public Popup {
 public:
  void Show() override { Show({}); }
  /// `onClosed` runs when the panel has closed.
  void Show(Action onClosed);
  void OnBack();

  void Load(TemplateReader& reader) override;

 private:
  struct ProfileIcon {
    int id = 0;
    int level = 0;
  };

  void RefreshIconItem() const;
  void OnCallbackIconItem(int index) const;

  Handle<InputField> inputFieldName;
  Handle<Text> placeholder_;
  Handle<PortraitGrid> tfContent;
  Handle<PVPPlayerInfo> preview_;
  Handle<Node> moreAvatars_;
  Action callback;
  std::vector<ProfileIcon> listProfileIcons;
};

}  // namespace ink
