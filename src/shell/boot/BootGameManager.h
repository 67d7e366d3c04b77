#pragma once

#include "platform/scene/Component.h"

namespace ink {

class Button;
class Text;

/// Runs the boot scene: it brings up the language and the game's data behind a loading text, then waits for
/// the tap that leads to the tutorial or to the menus.
class BootGameManager : public Component {
 public:
  /// Set by the main menu once it has shown this run's offer.
  static bool& isFirstOpen();

  void InitGame();

  void Load(TemplateReader& reader) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  Routine ShowLoadingDots();
  Routine OfferToPlay();
  void EnterMenus() const;

  int version_current = 0;
  Handle<Text> txtVersion;
  Handle<Text> txtLoading;
  Handle<Component> animTxtLoading;
  Handle<Node> objFakeLoading;
  Handle<Node> objLoading1;
  Handle<Node> objLoading2;
  Handle<Button> btnPlay;
  TaskId loadingDots_ = TaskId::None;
};

}  // namespace ink
