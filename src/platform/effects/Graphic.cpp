/*
 * Reads the attributes that graphics share, and sets tint and blend mode before a subclass paints.
 */
#include "platform/effects/Graphic.h"

#include "platform/scene/TemplateReader.h"

namespace ink {

void Graphic::Load(TemplateReader& reader) {
  Drawable::Load(reader);
  reader.Read("color", color);
  reader.Read("blend", blend);
  clock_.Load(reader);
}

void Graphic::Draw(Painter& painter) {
  painter.Tint(color);
  painter.SetBlend(blend);
  Paint(painter);
}

}  // namespace ink
