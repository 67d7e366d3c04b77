#pragma once

#include <array>
#include <vector>

#include "core/save/PiggyBankData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Tween.h"

namespace ink {

class Image;
class Slider;
class Text;

/// The piggy bank as a fight's result shows it: the fight drops gems in, and the panel counts them up.
/// Template: "ui/results/parts/Piggy", with the total level `above` which the bank takes part, and a
/// <gain least= below=> for each tier.
class PiggyPanel : public Component {
 public:
  /// How long the count takes.
  static constexpr float kFillSeconds = 2;

  /// Adds this fight's gems to the bank, and saves it.
  void ScorePiggy() const;

  /// Shows the bank filling, or hides the panel when the bank takes no part.
  void GetPiggyBank();

  void Load(TemplateReader& reader) override;

 private:
  struct Gain {
    int least = 0;
    int below = 0;
  };

  bool TakesPart() const;

  int aboveLevel_ = 0;
  std::array<Gain, PiggyBankData::kTiers> gains_;
  Handle<Slider> ProcessSlider;
  Handle<Text> txtPiggyBank;
  Handle<Text> txtcurrentScore;
  Handle<Text> txtMaxScore;
  Handle<Node> checkNote;
  /// By tier.
  std::vector<Handle<Node>> imgPiggy;
  Tween fill_;
};

}  // namespace ink
