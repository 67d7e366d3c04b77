#pragma once

#include "gui/covers/Cover.h"
#include "platform/scene/SingletonMono.h"

namespace ink {

/// Holds the three covers for the whole run, and plays the `sound` that a template gives a button.
class GlobalGUI : public SingletonMono<GlobalGUI> {
 public:
  /// True while any cover is up, or fading.
  bool IsCovered() const;

  void Load(TemplateReader& reader) override;

  Handle<LoadBattle> loadBattle;
  Handle<LoadMainMenu> loadMainMenu;
  Handle<LoadUIView> loadUIView;

 private:
  void OnCreate() override;
};

}  // namespace ink
