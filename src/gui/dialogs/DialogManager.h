#pragma once

#include <span>
#include <string>
#include <vector>

#include "gui/dialogs/BaseDialog.h"
#include "platform/scene/SingletonMono.h"

namespace ink {

class Popup;
class PopupLanguage;
class PowerBanner;
class Template;
class ToolTip;
class UIPooling;
class WarningDialog;

/// The stack of dialogs above the screen, of which only the top one is current; the overlays beside it; and
/// the rewards that fly to the top bar. It lives for the whole run.
class DialogManager : public SingletonMono<DialogManager> {
 public:
  /// A dialog that is open already is set up again and moves to the top.
  static void Show(DialogIndex dialogID, const DialogParams& params = {});

  /// For a dialog that has no number.
  static void ShowTemplate(std::string_view name, const DialogParams& params = {});

  /// Closes the language picker, else the tooltip, else the current dialog.
  static void Hide();

  /// `dialog` must be the current one. The order is its `WalkOut`, its close callbacks, the `WalkIn` of the
  /// dialog below, and then `callback`.
  static void Hide(BaseDialog* dialog) { HideAndRun(dialog, {}); }
  static void HideAndRun(BaseDialog* dialog, const Action& callback);

  /// Runs `callback` once, when the dialog that is current now closes.
  static void AddOnCloseCallback(Action callback);

  /// After the last dialog has closed this is still that one, with `isShow` false.
  static BaseDialog* CurrentDialog() { return I().currentDialog; }
  static bool IsAnyShown() { return CurrentDialog() && CurrentDialog()->isShow; }

  /// The dialogs' share of the back key: closes the current one unless it skips the key. False when none is
  /// shown, and the key is somebody else's.
  static bool HandleBackKey();

  /// Bottom first.
  std::span<const Handle<BaseDialog>> Stack() const { return dialogStack; }

  // --- Overlays beside the stack

  /// `hideTime` of 0 leaves it open until it is closed.
  void ShowToolTip(Vec2 pos, std::string_view title, std::string_view info, Action hide = {},
                   float hideTime = 0);
  /// Closes the tooltip, and answers whether it was open.
  bool IsCloseToolTip();
  void ShowWarning(std::string_view title);
  void ShowPower(int power, int powerUp);
  void ShowPopupWinTournament();
  void ShowPopupLanguage(Action callback);
  bool HasPopupLanguage() const;
  void HidePopupLanguage();

  // --- Rewards that fly from `from`, in canvas units, to their counter, and are credited as they land.
  // `oneDone` runs after each landing and `allDone` after the last; neither runs for a value below 1.

  void OnClaimCoin(int value, std::string location, Vec2 from, Action oneDone = {}, Action allDone = {});
  void OnClaimDiamond(int value, std::string location, Vec2 from, Action oneDone = {}, Action allDone = {});
  void OnClaimTicketSpin(int value, std::string location, Vec2 from, Action oneDone = {},
                         Action allDone = {});
  void OnClaimDogtag(int value, Vec2 from, Action oneDone = {}, Action allDone = {});
  /// The same flight for gems that have been credited already.
  void OnShowDiamond(int value, Vec2 from);

  void Load(TemplateReader& reader) override;

  /// Where the counters are. The top bar keeps these up to date.
  Vec2 vtTargetCoin{0};
  Vec2 vtTargetDiamond{0};
  Vec2 vtTargetTicketSpin{0};
  Vec2 vtTargetDogtag{0};

  Handle<UIPooling> dialog_Pool;

 private:
  void OnCreate() override;
  void Open(std::string_view name, DialogIndex dialogID, const DialogParams& params);
  void Close(BaseDialog& dialog, const Action& callback);
  void DropFromStack(const BaseDialog& dialog);
  void ClaimResource(int value, Vec2 from, Vec2 to, std::function<void(int)> addResourceAction,
                     Action oneDone, Action allDone, const Template& icon);

  std::vector<Handle<BaseDialog>> dialogStack;
  Handle<BaseDialog> currentDialog;

  const Template* fxClaimCoin = nullptr;
  const Template* fxClaimDiamond = nullptr;
  const Template* fxClaimTicketSpin = nullptr;
  const Template* fxClaimDogtag = nullptr;
  Handle<Node> flights_;

  Handle<PopupLanguage> _popupLanguage;
  Handle<ToolTip> _toolTip;
  Handle<Popup> _popupWinTournament;
  Handle<WarningDialog> _warning;
  Handle<PowerBanner> _showPower;
};

}  // namespace ink
