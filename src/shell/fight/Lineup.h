#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "fight/look/FighterLooks.h"
#include "platform/scene/Component.h"

namespace ink {

class FighterFigure;
class Text;
class TintGroup;

/// One side of a fight, as living figures. It has three nodes "slot", the leader's last so that it stands in
/// front; see "ui/parts/LineupSlot".
class Lineup : public Component {
 public:
  /// Leader first. A negative id leaves its place empty.
  using Ids = std::array<int, 3>;

  /// The sides of the coming fight. The ladder and the boss event are fought one against one.
  static Ids Heroes();
  static Ids Opponents();

  void ShowHeroes(const Ids& ids) const;
  void ShowOpponents(const Ids& ids) const;
  /// Turns the figures into shadows, for opponents who are yet to be drawn.
  void Conceal(bool isConcealed) const;
  void ShowOff() const;

  void Load(TemplateReader& reader) override;

 private:
  struct CharUI {
    void Show(FighterKind kind, int id, std::string_view skin, const std::string& caption) const;

    Handle<Node> slot;
    Handle<FighterFigure> spineChar;
    Handle<TintGroup> light;
    Handle<Text> name;
  };

  std::vector<CharUI> slots_;
};

}  // namespace ink
