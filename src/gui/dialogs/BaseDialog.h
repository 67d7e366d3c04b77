#pragma once

#include <vector>

#include "gui/dialogs/DialogIndex.h"
#include "gui/dialogs/DialogParams.h"
#include "platform/scene/Component.h"

namespace ink {

/// Base of every stacked dialog. There is one instance of each, so a dialog resets itself in `Setup`.
///
/// Each showing runs `Setup`, `WalkIn` and `OnShown`. `WalkIn` runs again whenever a dialog above this one
/// closes, so a reward is granted in `Setup` or `OnShown`, never there. The handler "OnBack" closes it.
/// Attributes: `isSkipDevice`, `useSafeArea`.
class BaseDialog : public Component {
 public:
  virtual void Setup(const DialogParams&) {}
  virtual void WalkIn() { isShow = true; }
  virtual void OnShown() {}
  virtual void WalkOut() {}

  /// While the current dialog answers true, it cannot be closed.
  virtual bool IsTutorial() const { return false; }

  void Load(TemplateReader& reader) override;

  DialogIndex dialogID = DialogIndex::None;
  /// From the walk-in until the node is deactivated.
  bool isShow = false;
  /// While set, the back key leaves the dialog open.
  bool isSkipDevice = false;
  /// Each runs once, when the node is next deactivated.
  std::vector<Action> onClose;

 protected:
  /// An override calls this one too.
  void OnDisable() override;
};

}  // namespace ink
