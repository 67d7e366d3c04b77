#pragma once

#include <span>
#include <vector>

#include "economy/grants/BuyPackDialogParams.h"
#include "platform/scene/Component.h"

namespace ink {

class ItemSlot;

/// Shows what a pack holds, one entry in each `ItemSlot` named "slot" below it, and hides the slots left
/// over. Template: "ui/parts/PackList", a row of small slots.
class PackList : public Component {
 public:
  /// Throws when there are more entries than slots.
  void Show(std::span<const PackData> entries) const;

  /// Where an entry is shown, in canvas units.
  Vec2 PlaceOf(size_t entry) const;

  void Load(TemplateReader& reader) override;

 private:
  std::vector<Handle<ItemSlot>> slots_;
};

}  // namespace ink
