#include "core/match/SceneIndex.h"
#include "drive/Command.h"
#include "platform/scene/Scenes.h"

namespace ink {

INK_DRIVE_COMMAND(state) {
  driver.EnsureStarted();
  reply["scene"] = SceneIndex::kNames.at(static_cast<size_t>(Scenes::Current()));
  reply["errors"] = driver.ErrorCount();
}

}  // namespace ink
