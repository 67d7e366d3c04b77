#include "core/match/SceneIndex.h"
#include "drive/Command.h"
#include "platform/scene/Scenes.h"
#include "services/local/AdCard.h"

namespace ink {

INK_DRIVE_COMMAND(state) {
  driver.EnsureStarted();
  reply["scene"] = SceneIndex::kNames.at(static_cast<size_t>(Scenes::Current()));
  reply["popups"] = Reply::array();
  if (Scenes::Find<AdCard>()) reply["popups"].push_back("AdCard");
  reply["errors"] = driver.ErrorCount();
}

}  // namespace ink
