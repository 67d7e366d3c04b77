/*
 * Keeps the node of an outermost canvas at the screen's canvas size, on enabling and on every
 * update.
 */
#include "platform/render/Canvas.h"

#include "platform/render/Screen.h"

namespace ink {

INK_COMPONENT(Canvas);

Canvas* Canvas::Of(const Node& node) { return node.GetInParents<Canvas>(); }

void Canvas::OnEnable() { FitScreen(); }
void Canvas::Update() { FitScreen(); }

void Canvas::FitScreen() {
  const Node* parent = GetNode().Parent();
  // Asked about the node itself, `Of` would find this very canvas.
  if (!parent || !Of(*parent)) GetNode().SetSize(Screen::CanvasSize());
}

}  // namespace ink
