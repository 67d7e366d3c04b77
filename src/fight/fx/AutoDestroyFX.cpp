#include "platform/scene/Pool.h"
#include "platform/scene/TemplateReader.h"

namespace ink {

/// Sends its effect back to the pool after `lifeTime` seconds.
class AutoDestroyFX : public Component {
 public:
  void Load(TemplateReader& reader) override { reader.Read("lifeTime", lifeTime); }
  void OnSpawned(Pool& pool) override { pool.Despawn(&GetNode(), lifeTime); }

 private:
  float lifeTime = 1;
};

INK_COMPONENT(AutoDestroyFX);

}  // namespace ink
