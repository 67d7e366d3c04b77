#include "fight/fx/KiTinted.h"
#include "platform/render/Drawable.h"

namespace ink {

/// Colours all that is below it like the fighter who spawned the effect. White cores belong beside it.
class KiTint : public TintGroup, public KiTinted {
 public:
  void SetKiTint(Color tint) override { color = tint; }
};

INK_COMPONENT(KiTint);

}  // namespace ink
