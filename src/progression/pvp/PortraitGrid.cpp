/*
 * Shows a list of choices as cells and reports taps by index. Cells are created only when there
 * are too few, and spare ones are switched off and kept for a longer list. A tapped cell finds the
 * grid among its parents and calls its onClick, which the owner must have set by then, as calling
 * an empty std::function throws.
 */
#include "progression/pvp/PortraitGrid.h"

#include "core/heroes/RankArt.h"
#include "platform/scene/Template.h"
#include "platform/scene/TemplateReader.h"
#include "platform/ui/Button.h"
#include "shell/widgets/Portraits.h"

namespace ink {
namespace {

/// One portrait of the grid.
class PortraitCell : public Component {
 public:
  void Load(TemplateReader& reader) override {
    reader.Bind("imgBG", imgBG);
    reader.Bind("imgIcon", imgIcon);
    reader.Bind("objSelected", objSelected);
    reader.Bind("objLock", objLock);
    reader.Handler("OnButtonClick", &PortraitCell::OnButtonClick);
  }

  void Show(const PortraitGrid::Choice& choice, int index) const {
    // The index is stored with the button as text and reaches OnButtonClick as a number.
    imgBG->arg = std::to_string(index);
    imgBG->color = choice.isLocked ? RankArt::kLockedTint : choice.tint;
    ShowPortrait(*imgIcon, choice.portrait);
    imgIcon->greyed = choice.isLocked;
    // Both marks are written on each showing, because a reused cell may still carry those of an
    // earlier choice.
    objSelected->SetActive(choice.isSelected);
    objLock->SetActive(choice.isLocked);
  }

 private:
  void OnButtonClick(int index) { GetNode().GetInParents<PortraitGrid>()->onClick(index); }

  Handle<Button> imgBG;
  Handle<Portrait> imgIcon;
  Handle<Node> objSelected;
  Handle<Node> objLock;
};

}  // namespace

INK_COMPONENT(PortraitCell);
INK_COMPONENT(PortraitGrid);

void PortraitGrid::Load(TemplateReader& reader) { reader.Require("cell", cell_); }

void PortraitGrid::Show(std::span<const Choice> choices) {
  Node& grid = GetNode();
  while (grid.ChildCount() < std::ssize(choices)) cell_->Instantiate(&grid);
  // Goes over all cells and not just the choices: with six cells and four choices, 0 to 3 are
  // filled while 4 and 5 are switched off.
  for (int index = 0; index < grid.ChildCount(); ++index) {
    const bool isUsed = index < std::ssize(choices);
    grid.Child(index).SetActive(isUsed);
    if (isUsed) grid.Child(index).Get<PortraitCell>()->Show(choices[static_cast<size_t>(index)], index);
  }
}

}  // namespace ink
