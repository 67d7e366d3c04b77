#pragma once

#include "gui/dialogs/BaseDialog.h"

namespace ink {

/// Announces a mode that a campaign win has opened, and offers to go there. It serves the tournament and the
/// ladder, each with a template of its own.
class PopupUnlockNewFeature : public BaseDialog {
 public:
  /// Shows the notice; `changeScene` runs, once it has closed, if the player chooses to fight.
  static void Announce(DialogIndex notice, Action changeScene);

  void Setup(const DialogParams&) override { ChangeScene = {}; }
  void Load(TemplateReader& reader) override;

  Action ChangeScene;

 private:
  void OnFight();
};

}  // namespace ink
