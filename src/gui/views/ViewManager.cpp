/*
 * Runs screen changes as one routine at a time. The static calls end in `Begin`, which stops the
 * routine under way, updates the back stack at once and starts `Switch`. That walks the old screen
 * out, returns it to the pool, spawns the new one and takes it through its visit.
 * `currentViewIndex` therefore names the target from the start, while `currentView` follows later
 * and is null in between.
 */
#include "gui/views/ViewManager.h"

#include "gui/Popup.h"
#include "gui/UIPooling.h"
#include "gui/covers/GlobalGUI.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/TemplateReader.h"

namespace ink {

INK_COMPONENT(ViewManager);

std::string_view TemplateName(ViewIndex view) {
  return view == ViewIndex::None || view == ViewIndex::UnlockFighterView ? "" : ToString(view);
}

void ViewManager::Load(TemplateReader& reader) {
  reader.BindOwn(view_Pool);
  reader.Read("currentViewIndex", currentViewIndex);
}

void ViewManager::OnStart() {
  // A switch asked for before the start wins over the template's first screen.
  if (!hasSwitched_) SwitchView(currentViewIndex);
}

void ViewManager::Update() {
  if (!Input::BackPressed()) return;
  // Like a touch, the key does not reach through a cover.
  if (GlobalGUI::I().IsCovered() || !currentView || currentView->OnBackKey()) Input::ConsumeBack();
}

void ViewManager::SwitchView(ViewIndex viewID, ViewParamsPtr viewParams, Action switchAction) {
  I().Begin(viewID, {std::string(TemplateName(viewID)), std::move(viewParams), std::move(switchAction)});
}

void ViewManager::SwitchToTemplate(std::string name) {
  // Parsed before `name` is moved away. A name outside the enum gives `None` as the index, yet the
  // template is still spawned by its name.
  const ViewIndex viewID = ParseEnum<ViewIndex>(name).value_or(ViewIndex::None);
  I().Begin(viewID, {std::move(name)});
}

void ViewManager::SwitchBehindCover(ViewIndex viewID, ViewParamsPtr viewParams) {
  GlobalGUI::I().loadUIView->StartoadView([=] { SwitchView(viewID, viewParams); });
}

void ViewManager::SwitchPrevious(ViewParamsPtr viewParams, Action switchAction) {
  const auto& stack = I().stackView;
  // The stack is just read here; `Begin` pops the entry, because the target equals the top.
  SwitchView(stack.empty() ? ViewIndex::MenuView : stack.back(), std::move(viewParams),
             std::move(switchAction));
}

void ViewManager::SwitchPrevious(ViewIndex viewDefault) {
  const auto& stack = I().stackView;
  SwitchView(stack.empty() || stack.back() == ViewIndex::EmptyView ? viewDefault : stack.back());
}

void ViewManager::BackEmptyWithView(ViewIndex viewID, ViewParamsPtr viewParams, Action switchAction) {
  // `Begin` still pushes the screen being left, if there is one, so that screen can be returned
  // to.
  I().stackView.clear();
  SwitchView(viewID, std::move(viewParams), std::move(switchAction));
}

void ViewManager::RefreshView() {
  if (View* view = CurrentView()) view->Refresh();
}

void ViewManager::Begin(ViewIndex viewID, Request request) {
  StopAllRoutines();
  hasSwitched_ = true;
  currentViewIndex = viewID;
  // From the menu with the stack [EmptyView], going to another screen gives [EmptyView, MenuView];
  // going back to the menu then matches the top and pops it, leaving [EmptyView].
  if (!stackView.empty() && stackView.back() == viewID) {
    stackView.pop_back();
  } else if (currentView) {
    stackView.push_back(currentView->viewID);
  }
  StartRoutine(Switch(std::move(request)));
}

Routine ViewManager::WalkOut() {
  float seconds = 0;
  Guarded(currentView->TypeName(), [&] {
    currentView->PreWalkOut();
    seconds = currentView->WalkOut();
  });
  co_await UnscaledSeconds(seconds);
  Guarded(currentView->TypeName(), [&] { currentView->WalkedOut(); });
  co_await NextFrame();
  co_await NextFrame();
  // `currentView` is nulled before the node goes back to the pool, so nobody reaches a despawned
  // screen through `CurrentView`.
  view_Pool->Despawn(std::exchange(currentView, nullptr)->GetNode());
  co_await NextFrame();
}

Routine ViewManager::Switch(Request request) {
  if (currentView) co_await WalkOut();

  Node* instance = view_Pool->Spawn(request.templateName);
  View* view = instance ? instance->Get<View>() : nullptr;
  if (!view) {
    Log::Error("[ViewManager] Not found {}", ToString(currentViewIndex));
    if (instance) view_Pool->Despawn(*instance);
    // Falls back to the menu, except when the menu itself is what failed, which would repeat
    // without end.
    if (currentViewIndex != ViewIndex::MenuView) {
      SwitchView(ViewIndex::MenuView, nullptr, [] { GlobalGUI::I().loadMainMenu->HideBackground(); });
    }
    co_return;
  }

  // Set before `Setup`, so the hooks already find their own screen as the current one.
  currentView = view;
  view->viewID = currentViewIndex;
  float seconds = 0;
  Guarded(view->TypeName(), [&] {
    view->Setup(request.params.get());
    view->PreWalkIn();
    seconds = view->WalkIn();
  });
  co_await UnscaledSeconds(seconds);
  Guarded(view->TypeName(), [&] { view->WalkedIn(); });
  if (request.switchAction) request.switchAction();
}

void ViewManager::ShowWin() { Popup::Reuse(_PopupWin, "PopupWin", GetNode()).Show(); }
void ViewManager::ShowLose() { Popup::Reuse(_PopupLose, "PopupLose", GetNode()).Show(); }
void ViewManager::ShowRevive() { Popup::Reuse(_PopupRevive, "PopupRevive", GetNode()).Show(); }

void ViewManager::OnResetPopup() {
  for (Handle<Popup>* cache : {&_PopupWin, &_PopupLose, &_PopupRevive}) {
    if (Popup* popup = std::exchange(*cache, nullptr)) popup->GetNode().Destroy();
  }
}

void ViewManager::OnDisablePopupEndGame() {
  // The revive popup is left as it is.
  for (Popup* popup : {_PopupLose.Get(), _PopupWin.Get()}) {
    if (popup) popup->SetActive(false);
  }
}

}  // namespace ink
