/*
 * Opens and closes dialogs on one stack and keeps a few overlays outside it. Open takes a node
 * from the pool, runs Setup and puts the dialog on top; Close takes it off, deactivates the node
 * and lets the one below walk in again. WalkOut and the close callbacks may themselves open
 * dialogs, so Close looks at currentDialog again after each of these steps.
 */
#include "gui/dialogs/DialogManager.h"

#include "gui/UIPooling.h"
#include "gui/dialogs/PopupLanguage.h"
#include "gui/dialogs/ToolTip.h"
#include "gui/dialogs/WarningDialog.h"
#include "gui/widgets/TutorialView1.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/scene/Template.h"
#include "platform/scene/TemplateReader.h"

namespace ink {

INK_COMPONENT(DialogManager);

void DialogManager::Load(TemplateReader& reader) {
  reader.BindOwn(dialog_Pool);
  reader.Bind("flights", flights_);
  reader.Require("fxClaimCoin", fxClaimCoin);
  reader.Require("fxClaimDiamond", fxClaimDiamond);
  reader.Require("fxClaimTicketSpin", fxClaimTicketSpin);
  reader.Require("fxClaimDogtag", fxClaimDogtag);
}

void DialogManager::OnCreate() {
  // Quitting is not closing: nothing should open a scene or a link on the way out.
  Engine::Current().quitting.Subscribe(this, [this] {
    for (BaseDialog* dialog : dialogStack) dialog->onClose.clear();
  });
}

void DialogManager::Show(DialogIndex dialogID, const DialogParams& params) {
  I().Open(TemplateName(dialogID), dialogID, params);
}

void DialogManager::ShowTemplate(std::string_view name, const DialogParams& params) {
  I().Open(name, DialogIndex::None, params);
}

void DialogManager::Open(std::string_view name, DialogIndex dialogID, const DialogParams& params) {
  Node* instance = dialog_Pool->Spawn(name);
  BaseDialog* dialog = instance ? instance->Get<BaseDialog>() : nullptr;
  if (!dialog) return Log::Error("[DialogManager] Not found {}", name.empty() ? ToString(dialogID) : name);

  dialog->dialogID = dialogID;
  // A dialog that failed to set itself up still goes on the stack, where the back key can close it.
  Guarded(name, [&] { dialog->Setup(params); });
  // A dialog that is already open loses its old place here and is added again below: with A, B, C
  // on the stack, showing A gives B, C, A. Its close callbacks do not run for this, since its node
  // stays active.
  DropFromStack(*dialog);
  // Setup can call off the showing by deactivating the node; the dialog then neither joins the
  // stack nor walks in.
  if (!instance->IsActive()) return;

  dialogStack.emplace_back(dialog);
  currentDialog = dialog;
  instance->SetAsLastSibling();
  dialog->WalkIn();
  dialog->OnShown();
}

void DialogManager::DropFromStack(const BaseDialog& dialog) {
  std::erase_if(dialogStack,
                [&](const BaseDialog* entry) { return entry == &dialog || !entry->IsRunning(); });
  if (!dialogStack.empty()) currentDialog = dialogStack.back();
}

void DialogManager::Hide() {
  DialogManager& self = I();
  if (self.HasPopupLanguage()) return self.HidePopupLanguage();
  // A tutorial dialog refuses before the tooltip is looked at, so neither of them closes.
  if (IsAnyShown() && self.currentDialog->IsTutorial()) return;
  // An open tooltip uses up this call, and the dialog closes on the next.
  if (!self.IsCloseToolTip()) Hide(self.currentDialog);
}

// The callback is dropped when `dialog` is null or not the current one, or when a tutorial holds
// the current one. The test for an empty stack is needed because currentDialog still names the
// last dialog after it has closed, and that dialog would otherwise be closed twice.
void DialogManager::HideAndRun(BaseDialog* dialog, const Action& callback) {
  DialogManager& self = I();
  BaseDialog* current = self.currentDialog;
  if (!dialog || (current && current->IsTutorial())) return;
  if (dialog != current) {
    Log::Warning("[DialogManager] Hide wrong dialog!!!");
    Log::Warning("Current dialog: {}", ToString(current ? current->dialogID : DialogIndex::None));
    Log::Warning("Hide dialog: {}", ToString(dialog->dialogID));
  } else if (!self.dialogStack.empty()) {
    self.Close(*dialog, callback);
  }
}

void DialogManager::Close(BaseDialog& dialog, const Action& callback) {
  Guarded(dialog.TypeName(), [&] { dialog.WalkOut(); });
  // True when WalkOut has opened another dialog, which is then on top, so the one below must not
  // walk in.
  const bool wasCovered = currentDialog != &dialog;
  DropFromStack(dialog);
  BaseDialog* uncovered = dialogStack.empty() || wasCovered ? nullptr : dialogStack.back().Get();
  // This runs the close callbacks through OnDisable. The dialog is off the stack by now, so what
  // they open lands directly above the one below: closing B in A, B with a callback that opens C
  // gives A, C, and A does not walk in.
  dialog_Pool->Despawn(dialog.GetNode());
  // Whatever the closing has opened has had its walk-in, and keeps the one below covered.
  if (uncovered && uncovered == currentDialog && uncovered->IsRunning()) uncovered->WalkIn();
  if (callback) callback();
}

// The callback is discarded when no dialog is shown.
void DialogManager::AddOnCloseCallback(Action callback) {
  if (IsAnyShown() && callback) CurrentDialog()->onClose.push_back(std::move(callback));
}

bool DialogManager::HandleBackKey() {
  if (!IsAnyShown() && !I().HasPopupLanguage()) return false;
  // In a tutorial the key moves the guidance on instead of closing the dialog. An open language
  // picker takes the key before either.
  if (!I().HasPopupLanguage() && CurrentDialog()->IsTutorial()) {
    if (auto* guidance = CurrentDialog()->GetNode().GetInChildren<TutorialView1>())
      guidance->OnNextTutorial();
  } else if (I().HasPopupLanguage() || !CurrentDialog()->isSkipDevice) {
    Hide();
  }
  // The key counts as used even when the dialog skips it.
  return true;
}

void DialogManager::ShowToolTip(Vec2 pos, std::string_view title, std::string_view info, Action hide,
                                float hideTime) {
  Popup::Reuse(_toolTip, "ToolTip", GetNode()).Show(pos, title, info, std::move(hide), hideTime);
}

bool DialogManager::IsCloseToolTip() {
  if (!_toolTip || !_toolTip->IsRunning()) return false;
  _toolTip->SetActive(false);
  return true;
}

// Hide does not reach this overlay, nor the power and tournament ones, because they are not on the
// stack.
void DialogManager::ShowWarning(std::string_view title) {
  Popup::Reuse(_warning, "PopupWarning", GetNode()).OnShow(title);
}

void DialogManager::ShowPower(int power, int powerUp) {
  Popup::Reuse(_showPower, "ShowPower", GetNode()).OnShow(power, powerUp);
}

void DialogManager::ShowPopupWinTournament() {
  Popup::Reuse(_popupWinTournament, "PopupWinTournament", GetNode()).Show();
}

void DialogManager::ShowPopupLanguage(Action callback) {
  Popup::Reuse(_popupLanguage, "PopupLanguage", GetNode()).Show(std::move(callback));
}

bool DialogManager::HasPopupLanguage() const { return _popupLanguage && _popupLanguage->IsRunning(); }

void DialogManager::HidePopupLanguage() {
  if (_popupLanguage) _popupLanguage->Hide();
}

}  // namespace ink
