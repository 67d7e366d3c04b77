#include "platform/render/Drawable.h"
#include "platform/render/Painter.h"
#include "platform/scene/TemplateReader.h"

namespace ink {

/// A fighter's shadow. It slides along the ground, at the world height `deltaY`, and shrinks as its parent
/// rises.
class Bong : public Drawable {
 public:
  void Load(TemplateReader& reader) override {
    Drawable::Load(reader);
    reader.Read("deltaY", deltaY);
  }

  void Draw(Painter& painter) override {
    const float height = GetNode().WorldPosition().y - deltaY;
    const float nearness = 1 - 0.6f * Clamp01((height - kStandingHeight) / kFadingHeight);
    for (const float share : {1.0f, 0.7f}) {
      painter.SoftEllipse({0, -height}, kRadii * (share * nearness), kShade.Faded(nearness));
    }
  }

 private:
  static constexpr float kStandingHeight = 27;
  static constexpr float kFadingHeight = 110;
  static constexpr Vec2 kRadii{19, 3.2f};
  static constexpr Color kShade = Color::Rgb(0x12101c, 0.22f);

  float deltaY = -25;
};

INK_COMPONENT(Bong);

}  // namespace ink
