/*
 * Reads the attributes of sorted components and tint groups from templates; `SortingGroup` has no
 * `Load` of its own and inherits that of `Sorted`.
 */
#include "platform/render/Drawable.h"

#include "platform/scene/TemplateReader.h"

namespace ink {

INK_COMPONENT(SortingGroup);
INK_COMPONENT(ClipRect);
INK_COMPONENT(GreyGroup);
INK_COMPONENT(TintGroup);

void Sorted::Load(TemplateReader& reader) {
  reader.Read("sortingLayer", sortingLayer);
  reader.Read("sortingOrder", sortingOrder);
}

void TintGroup::Load(TemplateReader& reader) { reader.Read("color", color); }

}  // namespace ink
