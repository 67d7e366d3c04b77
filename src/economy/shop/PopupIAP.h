#pragma once

#include <string>
#include <vector>

#include "gui/dialogs/BaseDialog.h"
#include "gui/dialogs/PopupIapParams.h"
#include "platform/base/Color.h"

namespace ink {

class FighterFigure;
class Text;
class Toggle;
class TutorialView1;

/// The shop: five panels, one for each tab, and the notice dots of the tabs.
class PopupIAP : public BaseDialog {
 public:
  using TypePopup = PopupIapParams::TypePopup;

  /// The shop that `panel` is a part of.
  static PopupIAP& Of(const Component& panel) { return *panel.GetNode().GetInParents<PopupIAP>(); }

  /// With a click, as a tap on its tab does.
  void GoToPanel(TypePopup panelNumber);

  void Load(TemplateReader& reader) override;
  void Setup(const DialogParams& params) override;
  void WalkIn() override;
  bool IsTutorial() const override;

 private:
  struct Tab {
    Handle<Toggle> toggle;
    Handle<Text> caption;
    Handle<Node> dot;
    Handle<Node> panel;
  };

  void OnCreate() override;
  void OnDisable() override;
  void Update() override;
  void OnTab(int panelNumber) { GoToPanel(static_cast<TypePopup>(panelNumber)); }
  void ShowPanel(TypePopup target) const;
  void ShowCoin() const;
  void ShowDot(TypePopup tab, bool isShown) const;

  /// In the order of `TypePopup`.
  std::vector<Tab> tabs_;
  Handle<Text> txtTitle;
  Handle<FighterFigure> skeletonCoin;
  Handle<FighterFigure> skeletonGem;
  Handle<TutorialView1> guidance_;
  /// Of the chosen tab's caption, and of the others.
  std::vector<Color> colorsNameTab;
  /// The shopkeepers' usual look, and their look during the double sale.
  std::vector<std::string> skin;
  /// The whole second at which the dots were last drawn.
  long long dotsDrawnAt_ = -1;
};

}  // namespace ink
