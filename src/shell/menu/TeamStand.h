#pragma once

#include "platform/scene/Component.h"

namespace ink {

class HeroUIManager;
class Image;
class Text;
class TintGroup;

/// One team slot on the main menu: its hero in the aura of their rank, or the invitation to add one.
class TeamStand : public Component {
 public:
  /// An id outside the hero table is an empty slot.
  void Show(int heroId) const;

  void Load(TemplateReader& reader) override;

 private:
  void ShowHero(int heroId) const;
  void SetFilled(bool isFilled) const;

  Handle<HeroUIManager> heroUI;
  Handle<TintGroup> menuRank;
  Handle<Node> imgBtn;
  Handle<Node> plate_;
  Handle<Image> rank_;
  Handle<Text> name_;
  Handle<Text> level_;
  int slot_ = 0;
};

}  // namespace ink
