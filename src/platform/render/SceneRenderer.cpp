/*
 * Walks the scene tree into a flat list of drawables, sorts it and has each one draw into a draw
 * list in pixels. `Collect` gathers the drawables, while `Inherit` works out the group, clip,
 * tint, grey and canvas state that a node hands down. `StillShownAt` judges the still picture kept
 * from earlier frames before anything is drawn, and `KeepStill` updates it afterwards, so their
 * order in `Paint` matters. `PaintAside` draws onto a separate list and leaves the frame's items
 * alone.
 */
#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <limits>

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

SceneRenderer::~SceneRenderer() = default;

const DrawList& SceneRenderer::Paint() {
  items_.clear();
  nextPlace_ = 0;
  Collect(Scenes::Root(), {});
  // Drawables of one group share its key, so their own places decide among them. If a group took
  // place 5 and its drawables 6 and 7, both sort with key place 5, and an ungrouped drawable of
  // the same layer and order at place 8 comes after them.
  std::ranges::sort(items_, {}, [](const Item& item) { return std::pair(item.key, item.place); });

  const Camera* camera = Camera::Main();
  const Rect viewport = Screen::Viewport();
  const Affine canvasToPixels = ToPixels(true);
  const Affine worldToPixels = ToPixels(false);
  list_.Clear();
  list_.background = camera ? camera->background : kEmptyBackground;

  Painter painter(list_);
  const size_t stillAt = StillShownAt(viewport);
  Drawable* shade = nullptr;
  size_t below = 0;
  float shadeOpacity = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    if (i == stillAt) {
      // What lies beneath is still painted, so that its pictures count as in use and its portraits stay as
      // they are, but the device is given the still picture in its place.
      list_.Clear();
      painter.Reset(viewport);
      // Its top row lies at the top of the viewport.
      painter.Quad(*still_.picture, viewport, {{0, 1}, {1, 0}});
    }
    const size_t shades = list_.Shades();
    painter.Reset(viewport);
    painter.Transform(item.context.onCanvas ? canvasToPixels : worldToPixels);
    if (item.context.clip) painter.Clip(*item.context.clip);
    painter.Transform(item.drawable->GetNode().WorldTransform());
    painter.Tint(item.context.tint);
    painter.SetGreyed(item.context.greyed);
    if (painter.PixelsPerUnit() > 0) Guarded("Draw", [&] { item.drawable->Draw(painter); });
    if (list_.Shades() > shades) {
      shade = item.drawable;
      below = i;
      shadeOpacity = list_.ShadeOpacity();
    }
  }
  // Clearing the list for the still picture can leave `shade` naming a drawable whose draws are
  // gone, so a list without shades keeps none.
  if (list_.Shades() == 0) shade = nullptr;
  KeepStill(shade, below, shadeOpacity, viewport);
  list_.Finish(&run_, viewport);
  return list_;
}

size_t SceneRenderer::StillShownAt(const Rect& viewport) {
  constexpr size_t kNowhere = std::numeric_limits<size_t>::max();
  Drawable* const shade = still_.shade.Get();
  // A shade that no longer draws, as on a dialog put away to be shown again, takes its picture with it.
  if (!shade || !shade->IsRunning()) {
    still_ = {};
    return kNowhere;
  }
  // `isTaken` is tested first because it implies that there is a picture to measure. The shade
  // must also be at the same index as before: one more drawable beneath moves it from 40 to 41,
  // and the picture is not shown.
  const bool isShown = still_.isTaken && still_.below > 0 && still_.below < items_.size() &&
                       items_[still_.below].drawable == shade &&
                       Vec2(still_.picture->Width(), still_.picture->Height()) == viewport.Size();
  return isShown ? still_.below : kNowhere;
}

void SceneRenderer::KeepStill(Drawable* shade, size_t below, float opacity, const Rect& viewport) {
  if (!shade) return;
  const Vec2 size = viewport.Size();
  if (still_.shade.Get() == shade && still_.below == below && still_.picture &&
      Vec2(still_.picture->Width(), still_.picture->Height()) == size) {
    // Opacity going from 0.5 to 0.6 counts as fading in and holds the picture back; 0.6 again in
    // the next frame ends the wait. Once the picture is taken, the flag stays as it is.
    if (!still_.isTaken) still_.isFadingIn = opacity > still_.opacity;
    still_.opacity = opacity;
    return;
  }
  still_.shade = shade;
  still_.below = below;
  // The texture may be reused below, but it shows what lay under the shade before, so it has to be
  // drawn afresh first.
  still_.isTaken = false;
  // Whether a new shade that lets anything through is fading in shows in the next frame.
  still_.opacity = opacity;
  still_.isFadingIn = opacity < 1;
  if (!still_.picture || Vec2(still_.picture->Width(), still_.picture->Height()) != size) {
    still_.picture =
        std::make_unique<Texture>(static_cast<int>(size.x), static_cast<int>(size.y), Texture::DrawnOn{});
  }
}

bool SceneRenderer::PaintAside(const Node& node, const std::function<bool(const DrawList&)>& goOn) {
  const Rect viewport = Screen::Viewport();
  const Affine toPixels = ToPixels(Canvas::Of(node) != nullptr);
  Painter painter(unshown_);
  const auto paint = [&](const Node& each, const auto& self) -> bool {
    for (const auto& component : each.Components()) {
      // `Enabled` and `ActiveSelf` are asked here instead of the running state, since the node
      // need not be shown.
      auto* drawable = component->Enabled() ? dynamic_cast<Drawable*>(component.get()) : nullptr;
      if (!drawable) continue;
      unshown_.Clear();
      painter.Reset(viewport);
      painter.Transform(toPixels);
      painter.Transform(each.WorldTransform());
      if (painter.PixelsPerUnit() > 0) Guarded("Draw", [&] { drawable->Draw(painter); });
      if (!goOn(unshown_)) return false;
    }
    return std::ranges::all_of(each.Children(),
                               [&](const auto& child) { return !child->ActiveSelf() || self(*child, self); });
  };
  const bool isWhole = paint(node, paint);
  unshown_.Clear();
  return isWhole;
}

Affine SceneRenderer::ToPixels(bool onCanvas) {
  const Affine canvasToPixels = Screen::CanvasToPixels();
  const Camera* camera = Camera::Main();
  // The camera's step applies first, the canvas's second. Without a camera, world units are taken
  // as canvas units.
  return onCanvas || !camera ? canvasToPixels : canvasToPixels * camera->WorldToCanvas();
}

RenderStats SceneRenderer::Stats() const {
  size_t triangles = 0;
  for (const DrawList::Draw& draw : list_.Draws()) triangles += draw.indexCount / 3;
  return {items_.size(), list_.Draws().size(), triangles, run_.Taken()};
}

// `context` is a copy, so what a node adds reaches its own drawables and its children but not its
// siblings. Opacities multiply, 0.5 under 0.5 giving 0.25, and nothing under a zero is collected.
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
      // A group inside another replaces the outer key, and so sorts by its own layer and order
      // against the whole scene.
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
