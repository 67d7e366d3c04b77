#pragma once

#include <optional>
#include <vector>

#include "core/match/ViewIndex.h"
#include "core/match/ViewParams.h"
#include "gui/views/UI2DManager.h"

namespace ink {

class TutorialView1;

/// Base of every full screen. There is one instance of each, so a screen resets itself in `Setup`.
///
/// A visit runs `Setup`, `PreWalkIn`, `WalkIn`, `WalkedIn`, and later `PreWalkOut`, `WalkOut`, `WalkedOut`.
/// An override calls its base. The handlers "OnBack", "OnShowChest", "OnShowCoinPacks", "OnShowGemPacks",
/// "OnShowPacks" and "OnShowTicket" are there for any template. Nodes with the id "objX2" show during the
/// double-gem sale. Attributes: `backdrop` (a `UI2D`), `useSafeArea` (fits the node "Content").
class View : public Component {
 public:
  virtual void OnBack() {}

  /// `viewParams` may be null.
  virtual void Setup(const ViewParams* viewParams);
  virtual void Refresh() {}

  /// Shows the screen's backdrop.
  virtual void PreWalkIn();
  virtual void PreWalkOut() {}

  /// Both answer how many seconds their motion takes.
  virtual float WalkIn() { return 0; }
  virtual float WalkOut() { return 0; }

  /// Lifts the cover between screens.
  virtual void WalkedIn();
  virtual void WalkedOut() {}

  /// The back key advances a running guidance overlay, else closes the current dialog, else goes `OnBack`.
  /// Answers whether the key was used; a screen with a rule of its own overrides this.
  virtual bool OnBackKey();

  virtual void OnShowChest();
  void OnShowCoinPacks();
  void OnShowGemPacks();
  void OnShowPacks();
  void OnShowTicket();

  void Load(TemplateReader& reader) override;

  ViewIndex viewID = ViewIndex::None;

 protected:
  /// Advances the overlay if it is running, and answers whether it was.
  bool AdvanceGuidance() const;

  /// The overlay with the id "guidance", if the template has one.
  Handle<TutorialView1> guidance;

 private:
  std::vector<Handle<Node>> objX2;
  Handle<Node> rtfContent;
  std::optional<UI2D> backdrop_;
};

}  // namespace ink
