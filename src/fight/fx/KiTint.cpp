#include "fight/fx/KiTinted.h"
#include "platform/render/Drawable.h"
#include "platform/scene/TemplateReader.h"

namespace ink {

/// Colours all that is below it like the fighter who spawned the effect, unless it is given a `color` of its
/// own. White cores belong beside it.
class KiTint : public TintGroup, public KiTinted {
 public:
  void Load(TemplateReader& reader) override { hasOwnColor_ = reader.Read("color", color); }

  void SetKiTint(Color tint) override {
    if (!hasOwnColor_) color = tint;
  }

 private:
  bool hasOwnColor_ = false;
};

INK_COMPONENT(KiTint);

}  // namespace ink
