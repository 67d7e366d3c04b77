/*
 * Uses the value of `UI2D` as a child index, so showing one backdrop hides its siblings, and
 * `None`, being -1, hides them all.
 */
#include "gui/views/UI2DManager.h"

#include "platform/render/Window.h"

namespace ink {

INK_COMPONENT(UI2DManager);

void UI2DManager::ShowUI(UI2D ui) {
  idUI = ui;
  for (int i = 0; i < GetNode().ChildCount(); ++i) GetNode().Child(i).SetActive(i == static_cast<int>(ui));
}

bool UI2DManager::Foresee(UI2D ui) const {
  // An index past the last child also answers true, so a caller waiting for it is not held up.
  if (ui == idUI || ui == UI2D::None || static_cast<int>(ui) >= GetNode().ChildCount()) return true;
  return Window::Foresee(GetNode().Child(static_cast<int>(ui)));
}

void UI2DManager::PlayVS() const {
  if (idUI == UI2D::None || static_cast<int>(idUI) >= GetNode().ChildCount()) return;
  if (Node* flourish = GetNode().Child(static_cast<int>(idUI)).Find("VS")) {
    flourish->SetActive(false);
    flourish->SetActive(true);
  }
}

}  // namespace ink
