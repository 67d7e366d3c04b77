#pragma once

#include "platform/scene/Component.h"

namespace ink {

class Slider;
class Text;

/// A bar that reads "held/needed", and turns green and shows its notice dot once enough are held. Template:
/// "ui/parts/HeroProgress".
class HeroProgress : public Component {
 public:
  void Show(int held, int needed) const;
  /// A bare amount, over an empty bar.
  void ShowAmount(int amount) const;

  void Load(TemplateReader& reader) override;

 private:
  Handle<Slider> bar_;
  Handle<Text> label_;
  Handle<Node> notice_;
};

}  // namespace ink
