#pragma once

#include "platform/scene/Component.h"

namespace ink {

class HeroStats;
class Image;
class Text;
struct HeroDataRecord;

/// The panel that introduces a hero: name, rank, level and figures. Template: "ui/heroes/parts/Summary".
class HeroSummary : public Component {
 public:
  void Show(const HeroDataRecord& hero, int levelCap) const;

  void Load(TemplateReader& reader) override;

 private:
  Handle<Text> txtName;
  Handle<Text> txtRank;
  Handle<Text> txtLevel;
  Handle<Image> imgRank;
  Handle<HeroStats> stats_;
};

}  // namespace ink
