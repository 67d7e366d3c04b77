/*
 * Answers with a summary of the running game: scene, view, open dialogs and popups, errors and
 * battle. Everything is read from the game's managers at the moment of asking, and the only frame
 * it may play is the very first.
 */
#include "core/match/SceneIndex.h"
#include "drive/Command.h"
#include "drive/Fight.h"
#include "gui/Popup.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/views/ViewManager.h"
#include "platform/Engine.h"
#include "platform/scene/Scenes.h"
#include "services/local/AdCard.h"

namespace ink {
namespace {

Reply OpenDialogs() {
  Reply names = Reply::array();
  for (const BaseDialog* dialog : DialogManager::I().Stack()) {
    // The stack can hold dialogs that are not running; those are left out.
    if (dialog->IsRunning()) names.push_back(dialog->TypeName());
  }
  return names;
}

Reply OpenPopups() {
  Reply names = Reply::array();
  Scenes::Root().ForEachInChildren<Popup>([&](const Popup& popup) {
    if (popup.IsRunning()) names.push_back(popup.TypeName());
  });
  // Looked up by its own type, as the search above covers only Popup.
  if (Scenes::Find<AdCard>()) names.push_back("AdCard");
  return names;
}

}  // namespace

INK_DRIVE_COMMAND(state) {
  driver.EnsureStarted();
  reply["scene"] = SceneIndex::kNames.at(static_cast<size_t>(Scenes::Current()));
  reply["view"] = ToString(ViewManager::CurrentIndex());
  reply["dialogs"] = OpenDialogs();
  reply["popups"] = OpenPopups();
  reply["errors"] = driver.ErrorCount();
  // The driver plays on when the game asks to end, as the exit dialog's OK does; it says so here.
  if (Engine::Current().QuitRequested()) reply["quitting"] = true;
  reply["fight"] = FightState();
}

}  // namespace ink
