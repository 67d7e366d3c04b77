#pragma once

#include <span>
#include <vector>

#include "gui/views/View.h"

namespace ink {

class Popup;
class UIPooling;

/// Shows one full screen at a time, remembers the screens left behind, and owns the popups that end a
/// campaign fight. It lives for the whole run. A later switch cancels one that is under way.
class ViewManager : public SingletonMono<ViewManager> {
 public:
  /// `switchAction` runs once the screen has walked in. Going to the screen on top of the back stack pops it;
  /// any other switch pushes the screen being left.
  static void SwitchView(ViewIndex viewID, ViewParamsPtr viewParams = nullptr, Action switchAction = {});
  static void SwitchView(Action switchAction) {
    SwitchView(ViewIndex::EmptyView, nullptr, std::move(switchAction));
  }

  /// How a tap changes screen: the cover fades in, and the new screen lifts it.
  static void SwitchBehindCover(ViewIndex viewID, ViewParamsPtr viewParams = nullptr);

  /// To the top of the back stack, or to the main menu when it is empty.
  static void SwitchPrevious(ViewParamsPtr viewParams = nullptr, Action switchAction = {});

  /// To the top of the back stack, or to `viewDefault` when that is the blank screen or there is none.
  static void SwitchPrevious(ViewIndex viewDefault);

  /// Empties the back stack, then switches.
  static void BackEmptyWithView(ViewIndex viewID, ViewParamsPtr viewParams = nullptr,
                                Action switchAction = {});

  /// For a screen that has no number.
  static void SwitchToTemplate(std::string name);

  static void RefreshView();

  /// Null between two screens.
  static View* CurrentView() { return I().currentView; }

  /// The screen that the last switch asked for.
  static ViewIndex CurrentIndex() { return I().currentViewIndex; }

  /// Bottom first.
  std::span<const ViewIndex> BackStack() const { return stackView; }

  void ShowWin();
  void ShowLose();
  void ShowRevive();

  /// Destroys the three, so that the next fight builds them afresh.
  void OnResetPopup();
  void OnDisablePopupEndGame();

  void Load(TemplateReader& reader) override;

  Handle<UIPooling> view_Pool;

 private:
  struct Request {
    std::string templateName;
    ViewParamsPtr params;
    Action switchAction;
  };

  void OnStart() override;
  void Update() override;
  void Begin(ViewIndex viewID, Request request);
  Routine Switch(Request request);
  Routine WalkOut();

  ViewIndex currentViewIndex = ViewIndex::EmptyView;
  Handle<View> currentView;
  std::vector<ViewIndex> stackView;
  bool hasSwitched_ = false;

  Handle<Popup> _PopupWin;
  Handle<Popup> _PopupLose;
  Handle<Popup> _PopupRevive;
};

/// The name of the screen's template in "ui/View"; empty for a number that cannot be shown.
std::string_view TemplateName(ViewIndex view);

}  // namespace ink
