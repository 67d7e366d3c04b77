/*
 * Keeps a skill button's parts in step with its lock: `SetEnable` stores the state and redraws
 * them all.
 */
#include "battle/controls/LockInput.h"

#include "platform/scene/TemplateReader.h"
#include "platform/ui/TouchButton.h"

namespace ink {
namespace {

constexpr float kLockedOpacity = 0.55f;

}  // namespace

INK_COMPONENT(LockInput);

void LockInput::Load(TemplateReader& reader) {
  reader.BindOwn(touchButtonSprite);
  reader.Bind("imgIcon", imgIcon);
  reader.Bind("face", face_);
  reader.BindOptional("objLock", objLock);
  reader.BindOptional("ready", ready_);
}

// True locks the button, despite the name. The padlock follows `isLock` instead, so set that
// first. The two optional nodes may be absent.
void LockInput::SetEnable(bool value) {
  enable = value;
  touchButtonSprite->showsPress = !enable;
  face_->SetEnabled(enable);
  face_->GetNode().SetOpacity(enable ? kLockedOpacity : 1);
  if (objLock) objLock->SetActive(isLock);
  if (ready_) ready_->SetActive(!enable);
}

void LockInput::SetFace(const Sprite& normalSprite) const { imgIcon->sprite = &normalSprite; }

}  // namespace ink
