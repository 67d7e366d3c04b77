/*
 * Draws one cell of the roulette: Show paints the saved level, OnScale lights or dims the cell,
 * and OnUpgrade raises the talent and repaints. The cell keeps no level of its own, so Show must
 * run again when the level changes elsewhere.
 */
#include "progression/talents/TalentNode.h"

#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/scene/TemplateReader.h"
#include "platform/scene/Tween.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "progression/talents/TalentTexts.h"

namespace ink {
namespace {

constexpr float kLevelPopScale = 2;
constexpr float kLevelPopSeconds = 0.3f;
constexpr Color kUnlearnedTint{0.5f, 0.48f, 0.62f, 1};

}  // namespace

INK_COMPONENT(TalentNode);

void TalentNode::Load(TemplateReader& reader) {
  reader.Require("talent", talent);
  reader.Bind("btnTalent", button_);
  reader.Bind("imgIcon", icon_);
  reader.Bind("txtName", name_);
  reader.Bind("txtLevel", level_);
  reader.Bind("objLock", lock_);
  reader.Bind("light", light_);
  reader.Handler("OnClick", [this] { OnClick(); });
}

void TalentNode::Show() const {
  const int level = DataManager::I().GetTalentLevel(talent);
  // Levels start at 0, so a negative one means not learned, and level 0 reads Lv.1.
  const bool isLearned = level >= 0;
  button_->SetSprite("talents/cell");
  light_->SetActive(false);
  icon_->color = isLearned ? Color::White() : kUnlearnedTint;
  lock_->SetActive(!isLearned);
  name_->SetText(TalentTexts::Title(talent));
  level_->SetActive(isLearned);
  level_->SetText(FormatText("Lv.{0}", level + 1));
}

void TalentNode::OnScale(float scale, float time) const {
  // A scale above 1 stands for lit: the spin passes 1.2 to light a cell and 1 to dim it.
  button_->SetSprite(scale > 1 ? "talents/cell_lit" : "talents/cell");
  light_->SetActive(scale > 1);
  // Ends a scaling still under way, which would otherwise pull against the new one on the same
  // node.
  Tween::KillAll(GetNode());
  Tween::Scale(GetNode(), Vec2(scale), time).SetEase(Ease::OutBack).Unscaled();
}

void TalentNode::OnUpgrade() const {
  DataManager::I().UpgradeTalent(talent);
  Show();
  Node& label = level_->GetNode();
  // The label jumps to double size, holds it for the 0.3 s delay, then shrinks for 0.3 s, so it is
  // back to normal 0.6 s after the upgrade.
  label.SetScale(kLevelPopScale);
  Tween::Scale(label, Vec2(1), kLevelPopSeconds).SetDelay(kLevelPopSeconds).SetEase(Ease::InBack).Unscaled();
}

void TalentNode::SetInteractable(bool isInteractable) const { button_->SetInteractable(isInteractable); }

void TalentNode::OnClick() const {
  const float value = ConfigDataManager::I().configTalentData.GetTalentValue(talent);
  DialogManager::I().ShowToolTip(GetNode().WorldPosition(),
                                 FormatText("<color=#00FF66>{0}</color>", TalentTexts::Title(talent)),
                                 TalentTexts::Tip(talent, value));
}

}  // namespace ink
