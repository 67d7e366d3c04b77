#pragma once

#include "platform/scene/Component.h"

namespace ink {

class HeroProgress;
class HeroStats;
class Image;
class Text;
struct HeroDataRecord;

/// The stat panel of the hero screen: an unlocked hero's figures and what the next level adds to them, or the
/// most that a locked one can reach. Attribute: `objEffect`, a node that shows while the hero can still grow.
class InforHero : public Component {
 public:
  void OnShowInfor(int id) const;

  void Load(TemplateReader& reader) override;

 private:
  void ShowFigures(const HeroDataRecord& hero) const;

  Handle<Text> txtName;
  Handle<Text> txtLevel;
  Handle<Image> imgRank;
  Handle<HeroStats> stats_;
  Handle<HeroProgress> fragments_;
  Handle<Node> objEffect;
};

}  // namespace ink
