#include "platform/render/Canvas.h"

#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"

namespace ink {
namespace {

void CollectRunning(const Node& node, std::vector<Canvas*>& canvases) {
  if (Canvas* canvas = node.Get<Canvas>(); canvas && canvas->IsRunning()) canvases.push_back(canvas);
  for (const auto& child : node.Children()) {
    if (child->IsActive()) CollectRunning(*child, canvases);
  }
}

}  // namespace

INK_COMPONENT(Canvas);

Canvas* Canvas::Of(const Node& node) { return node.GetInParents<Canvas>(); }

std::vector<Canvas*> Canvas::Active() {
  std::vector<Canvas*> canvases;
  CollectRunning(Scenes::Root(), canvases);
  std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) {
    return std::pair(canvas->sortingLayer, canvas->sortingOrder);
  });
  return canvases;
}

void Canvas::OnEnable() { FitScreen(); }
void Canvas::Update() { FitScreen(); }

void Canvas::FitScreen() {
  const Node* parent = GetNode().Parent();
  if (!parent || !Of(*parent)) GetNode().SetSize(Screen::CanvasSize());
}

}  // namespace ink
