#include "platform/render/SceneRenderer.h"

#include "platform/base/Guard.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/Painter.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"

namespace ink {
namespace {

constexpr size_t kUsualDrawables = 2048;
constexpr Color kEmptyBackground = Color::Rgb(0x12101c);

}  // namespace

SceneRenderer::SceneRenderer() { items_.reserve(kUsualDrawables); }

const DrawList& SceneRenderer::Paint() {
  items_.clear();
  nextPlace_ = 0;
  Collect(Scenes::Root(), {});
  std::ranges::sort(items_, {}, [](const Item& item) { return std::pair(item.key, item.place); });

  const Camera* camera = Camera::Main();
  const Rect viewport = Screen::Viewport();
  const Affine canvasToPixels = Screen::CanvasToPixels();
  const Affine worldToPixels = camera ? canvasToPixels * camera->WorldToCanvas() : canvasToPixels;
  list_.Clear();
  list_.background = camera ? camera->background : kEmptyBackground;

  Painter painter(list_);
  for (const Item& item : items_) {
    painter.Reset(viewport);
    painter.Transform(item.context.onCanvas ? canvasToPixels : worldToPixels);
    if (item.context.clip) painter.Clip(*item.context.clip);
    painter.Transform(item.drawable->GetNode().WorldTransform());
    painter.Tint(item.context.tint);
    painter.SetGreyed(item.context.greyed);
    if (painter.PixelsPerUnit() > 0) Guarded("Draw", [&] { item.drawable->Draw(painter); });
  }
  list_.Finish();
  return list_;
}

RenderStats SceneRenderer::Stats() const {
  size_t triangles = 0;
  for (const DrawList::Draw& draw : list_.Draws()) triangles += draw.indexCount / 3;
  return {items_.size(), list_.Draws().size(), triangles};
}

void SceneRenderer::Collect(const Node& node, Context context) {
  context.tint.a *= node.Opacity();
  if (context.tint.a <= 0) return;
  Inherit(node, context);
  if (context.clip && context.clip->IsEmpty()) return;

  for (const auto& component : node.Components()) {
    auto* drawable = component->IsRunning() ? dynamic_cast<Drawable*>(component.get()) : nullptr;
    if (!drawable) continue;
    const int place = nextPlace_++;
    const SortKey own{drawable->sortingLayer, drawable->sortingOrder, place};
    items_.push_back({context.group.value_or(own), place, drawable, context});
  }
  for (const auto& child : node.Children()) {
    if (child->IsActive()) Collect(*child, context);
  }
}

void SceneRenderer::Inherit(const Node& node, Context& context) {
  for (const auto& owned : node.Components()) {
    const Component* component = owned.get();
    if (!component->IsRunning()) continue;
    if (const auto* group = dynamic_cast<const SortingGroup*>(component)) {
      context.group = SortKey{group->sortingLayer, group->sortingOrder, nextPlace_++};
      if (dynamic_cast<const Canvas*>(group)) context.onCanvas = true;
    } else if (dynamic_cast<const ClipRect*>(component)) {
      context.clip = context.clip ? context.clip->Intersection(node.WorldRect()) : node.WorldRect();
    } else if (dynamic_cast<const GreyGroup*>(component)) {
      context.greyed = true;
    } else if (const auto* tint = dynamic_cast<const TintGroup*>(component)) {
      context.tint = context.tint * tint->color;
    }
  }
}

}  // namespace ink
