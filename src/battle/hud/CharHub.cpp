/*
 * Runs one reserve slot of the HUD. Show fills the slot and keeps the callback, StartDelay starts
 * the wait between switches, and Update advances that wait each frame, refreshes the button and
 * turns the shortcut key into a click. OnSelect then passes the slot number to the callback if
 * IsReady agrees. The button responds only while canSelect, the callback and a finished wait
 * coincide.
 */
#include "battle/hud/CharHub.h"

#include "battle/InGameManager.h"
#include "battle/controls/InputNote.h"
#include "battle/hud/CoolDownSkill.h"
#include "battle/hud/FighterBadge.h"
#include "battle/hud/SlantBar.h"
#include "core/config/ConfigDataManager.h"
#include "core/match/PlayState.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/TemplateReader.h"
#include "platform/ui/Button.h"

namespace ink {
namespace {

constexpr float kFallenOpacity = 0.6f;

}  // namespace

INK_COMPONENT(CharHub);

void CharHub::Load(TemplateReader& reader) {
  reader.Read("key", key_);
  reader.BindOwn(badge_);
  reader.Bind("btnSelect", btnSelect);
  reader.Bind("imgHpProgress", imgHpProgress);
  reader.Bind("coolDown", delay_);
  reader.Handler("OnSelect", &CharHub::OnSelect);
}

void CharHub::Show(int slot, int charId, float hpProgress, bool isPlayer, std::function<void(int)> onSelect) {
  charSlot = slot;
  canSelect = hpProgress > 0;
  // Without a callback ShowAvailability keeps the button off, so the computer's reserves are
  // display only, even with health left.
  onSelect_ = isPlayer ? std::move(onSelect) : nullptr;
  badge_->Show(charId, isPlayer, !canSelect);
  imgHpProgress->fillAmount = hpProgress;
  GetNode().SetOpacity(canSelect ? 1 : kFallenOpacity);
  SetActive(true);
  ShowAvailability();
}

void CharHub::Hide() {
  charSlot = kHiddenSlot;
  canSelect = false;
  SetActive(false);
}

void CharHub::StartDelay() {
  // A fallen member gets no timer, as canSelect already keeps its button off.
  if (canSelect) delay_->Active(ConfigDataManager::DelayButtonChangeHero, true);
  ShowAvailability();
}

void CharHub::Update() {
  delay_->OnUpdate(Time::Delta());
  // Comes after the clock and before the key, so a wait that ends in this frame already lets a key
  // press through.
  ShowAvailability();
  if (key_ && Input::KeyDown(*key_)) btnSelect->Click();
}

void CharHub::ShowAvailability() const {
  btnSelect->SetInteractable(canSelect && onSelect_ && !delay_->Enable());
}

bool CharHub::IsReady() const {
  const InGameManager& battle = InGameManager::I();
  // A node or parent squashed to zero height counts as cleared away, though it may still be
  // active.
  const bool isClearedAway = GetNode().WorldScale().y == 0;
  if (!btnSelect->IsUsable() || isClearedAway || battle.isEndBattle || Time::Scale() == 0) return false;
  return !PlayState::I().isTutorialUI || InputNote::I().IsUnlocked(FightControl::ChangeHero);
}

void CharHub::OnSelect() {
  if (!IsReady()) return;
  // A copy, since the switch gives this button another member and another callback.
  const auto select = onSelect_;
  select(charSlot);
}

}  // namespace ink
