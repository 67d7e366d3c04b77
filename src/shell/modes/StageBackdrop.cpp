#include "shell/modes/StageBackdrop.h"

#include "core/config/ChapterStage.h"
#include "core/config/ConfigDataManager.h"
#include "platform/scene/Template.h"
#include "platform/text/TextFormat.h"

namespace ink {

INK_COMPONENT(StageBackdrop);

void StageBackdrop::ShowChapter(int chapter) {
  const int stage = StageOfChapter(chapter);
  if (std::exchange(stage_, stage) == stage) return;
  GetNode().DestroyChildren();

  // Only the layers are wanted, without the world's scale and sorting that their parent gives them.
  const std::string& name = ConfigDataManager::I().configBattleMap[stage].templateName;
  Node& source = Template::Load(FormatText(GameConfig::MAP_PATH, name)).InstantiateInactive(&GetNode());
  const Node& scenery = *source.Find("scenery");
  while (scenery.ChildCount() > 0) scenery.Child(0).SetParent(&GetNode());
  source.Destroy();
}

}  // namespace ink
