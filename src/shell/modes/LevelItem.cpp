/*
 * Shows one level as a numbered button and passes taps on to the callback it was given, or
 * explains that the level is locked.
 */
#include "shell/modes/LevelItem.h"

#include "gui/Prompts.h"
#include "gui/Sounds.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"

namespace ink {

INK_COMPONENT(LevelItem);

void LevelItem::Load(TemplateReader& reader) {
  reader.Bind("imgSelected", imgSelected);
  reader.Bind("objUnlocked", objUnlocked);
  reader.Bind("txtLevel", txtLevel);
  reader.Handler("OnPlayLevel", &LevelItem::OnPlayLevel);
}

// Sets everything a tap needs, so an item can be reused for another level by calling this again.
// The selection mark is not touched.
void LevelItem::OnShow(int level, bool unlocked, std::function<void(int)> onChosen) {
  Level = level;
  isUnlocked = unlocked;
  onChosen_ = std::move(onChosen);
  SetActive(true);
  // Levels count from 0 but are shown from 1; the callback still receives the number from 0.
  txtLevel->SetNumber(level + 1);
  objUnlocked->SetActive(unlocked);
}

void LevelItem::OnPlayLevel() {
  PlaySound(MenuSoundIndex::CLICK);
  // The callback isn't tested here, so an unlocked level needs a real one: an empty std::function
  // throws when called.
  isUnlocked ? onChosen_(Level) : Prompts::Message(Localize("Story.LevelLocked"));
}

}  // namespace ink
