#pragma once

#include <array>

#include "platform/scene/Component.h"
#include "progression/heroes/HeroFigures.h"

namespace ink {

class Text;

/// The rows for a hero's hit points, attack, crit damage and crit rate. Template: "ui/heroes/parts/Stats".
class HeroStats : public Component {
 public:
  /// In the order of the rows.
  using Values = std::array<std::string, 4>;

  /// As plain numbers.
  void Show(const HeroFigures& figures) const;
  void Show(const Values& values) const;
  /// Whether the titles speak of the most that the hero can reach.
  void SetMaxTitles(bool isMax) const;

  void Load(TemplateReader& reader) override;

 private:
  std::vector<Handle<Text>> titles_;
  std::vector<Handle<Text>> values_;
};

}  // namespace ink
