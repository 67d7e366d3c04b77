#pragma once

#include "platform/scene/Component.h"

namespace ink {

class FighterFigure;
class TintGroup;
struct HeroDataRecord;

/// A living hero in the skin and the stance of a rank, on a pool of light in the hero's own colour. Template:
/// "ui/parts/HeroModel", whose height is the hero's. With `autoAnim` the hero shows off from time to time.
class HeroUIManager : public Component {
 public:
  /// At the present rank. An id outside the hero table hides the model.
  void OnShow(int idHero) { ShowAhead(idHero, 0); }
  void OnShowNextRank(int idHero) { ShowAhead(idHero, 1); }
  void OnShowRankMax(int idHero);
  /// As the hero looks after `rank_skin` rank-ups.
  void OnShowRank(int idHero, int rank_skin);

  /// Plays the show-off animation now.
  void ShowOff() const;
  /// The same, out of a white flash.
  void Celebrate() const;
  FighterFigure& Figure() const;

  void Load(TemplateReader& reader) override;

 private:
  void OnDisable() override { CancelInvokes(); }
  void ShowAhead(int idHero, int rankUps);
  void Dress(const HeroDataRecord& hero, int rankUps);
  void ShowOffAfter(int leastSeconds, int mostSeconds);

  Handle<FighterFigure> skeleton;
  Handle<TintGroup> light_;
  bool autoAnim = false;
  std::string_view idleAnim;
};

}  // namespace ink
