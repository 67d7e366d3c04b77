#include "gui/views/UI2DManager.h"

namespace ink {

INK_COMPONENT(UI2DManager);

void UI2DManager::ShowUI(UI2D ui) {
  idUI = ui;
  for (int i = 0; i < GetNode().ChildCount(); ++i) GetNode().Child(i).SetActive(i == static_cast<int>(ui));
}

void UI2DManager::PlayVS() const {
  if (idUI == UI2D::None || static_cast<int>(idUI) >= GetNode().ChildCount()) return;
  if (Node* flourish = GetNode().Child(static_cast<int>(idUI)).Find("VS")) {
    flourish->SetActive(false);
    flourish->SetActive(true);
  }
}

}  // namespace ink
