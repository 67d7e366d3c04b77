/*
 * Shows a chapter's card on the campaign map as open, with its progress, or as locked. Both public
 * calls go through SetLocked, which keeps the flag and the look in step.
 */
#include "shell/modes/MapScrollItem.h"

#include "core/config/ChapterStage.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"

namespace ink {
namespace {

constexpr Color colorLocked{0.6f, 0.58f, 0.7f, 1.0f};

}  // namespace

INK_COMPONENT(MapScrollItem);

void MapScrollItem::Load(TemplateReader& reader) {
  reader.Require("mapId", mapId);
  reader.Bind("imgIcon", imgIcon);
  reader.Bind("objSelect", objSelect);
  reader.Bind("objLock", objLock);
  reader.Bind("imgInfo", imgInfo);
  reader.Bind("txtProgress", txtProgress);
  // The picture depends on `mapId`, so it must be set after the attribute is read. It is chosen
  // once, as later calls change only its tint.
  imgIcon->SetSprite("thumbs/stage" + std::to_string(StageOfChapter(mapId)));
}

void MapScrollItem::Show(const std::string& progress) {
  SetLocked(false);
  if (!progress.empty()) txtProgress->SetText(progress);
}

// Locking hides the progress without erasing it, so a later Show with an empty text brings the old
// one back.
void MapScrollItem::SetLocked(bool locked) {
  isLocked = locked;
  objLock->SetActive(locked);
  imgInfo->SetActive(!locked);
  imgIcon->greyed = locked;
  imgIcon->color = locked ? colorLocked : Color::White();
}

}  // namespace ink
