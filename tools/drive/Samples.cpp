/*
 * Opens any screen, dialog or popup by name, starting from a known state of the menus. Samples
 * register themselves before main, and Openers adds one opener for each template whose name no
 * sample has taken. Open then brings the game back to the menu with ReachMenus, hides leftover
 * popups, runs the opener and plays a moment. ReachMenus also serves the fight commands, and it
 * throws if a cover does not lift in time.
 */
#include "drive/Samples.h"

#include <map>

#include "battle/match/GameManager.h"
#include "core/match/SceneIndex.h"
#include "drive/Command.h"
#include "gui/Popup.h"
#include "gui/covers/GlobalGUI.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/views/ViewManager.h"
#include "platform/base/Assets.h"
#include "platform/scene/Template.h"
#include "shell/menu/MenuView.h"

namespace ink {
namespace {

// Filled before main() and constant afterwards.
std::map<std::string, Opener, std::less<>>& Samples() {
  // Local to the function, so that it is built on first use. Samples register from static
  // initialisers in other source files, whose order against this one is unspecified.
  static std::map<std::string, Opener, std::less<>> samples;
  return samples;
}

void OpenView(const std::string& name) { ViewManager::SwitchToTemplate(name); }
void OpenPopup(const std::string& name) { Popup::Create(name, DialogManager::I().GetNode()).Show(); }

void OpenDialog(const std::string& name) {
  for (const EnumMember& member : EnumMembers<DialogIndex>()) {
    // A dialog that has a DialogIndex is shown by that index; a template without one is shown by
    // its name.
    if (TemplateName(DialogIndex{member.value}) == name)
      return DialogManager::Show(DialogIndex{member.value});
  }
  DialogManager::ShowTemplate(name);
}

}  // namespace

std::map<std::string, Opener, std::less<>> Openers() {
  // A copy with the samples already in it: try_emplace below keeps an existing entry, so a sample
  // wins over the plain template of the same name.
  auto openers = Samples();
  for (const auto& [folder, open] :
       {std::pair{"ui/View", &OpenView}, {"ui/Dialog", &OpenDialog}, {"ui/Popup", &OpenPopup}}) {
    const std::filesystem::path root = std::string("templates/") + folder;
    for (const std::filesystem::path file : Assets::List(root.native(), ".xml")) {
      // Takes only files that lie directly in the folder.
      if (file.parent_path() != root) continue;
      const std::string name = file.stem();
      // The key is the tag of the template's root element, while the opener keeps the file's stem,
      // which is what the open functions take.
      openers.try_emplace(Template::Load(folder + ('/' + name)).Root().tag,
                          [open = open, name](Driver&) { open(name); });
    }
  }
  return openers;
}

namespace {

void CloseDialogs() {
  // A bound, so that a dialog that stays up after Hide cannot keep the loop going for ever.
  constexpr int kMostDialogs = 16;
  for (int i = 0; i < kMostDialogs && DialogManager::IsAnyShown(); ++i) DialogManager::Hide();
}

/// The popups on the dialogs' canvas outlive a change of screen or scene.
void CloseOverlays() {
  for (const auto& node : DialogManager::I().GetNode().Children()) {
    if (node->Get<Popup>()) node->SetActive(false);
  }
}

}  // namespace

bool RegisterSample(std::string_view name, void (*open)(Driver&)) {
  // False if the name is already taken, in which case the first registration stands.
  return Samples().emplace(name, open).second;
}

void WaitUncovered(Driver& driver) {
  const auto isClear = [] { return !GlobalGUI::I().IsCovered() && ViewManager::CurrentView(); };
  if (!driver.WaitUntil(isClear, 10)) throw std::runtime_error("the cover never lifted");
}

void ReachMenus(Driver& driver) {
  driver.EnsureStarted();
  if (Scenes::Current() != SceneIndex::MainScene) {
    CloseDialogs();
    CloseOverlays();
    ViewManager::I().OnResetPopup();
    // A scale set in the scene being left must not carry over into the menus.
    Time::SetScale(1);
    GameManager::I().defaultViewIndex = ViewIndex::MenuView;
    GlobalGUI::I().loadMainMenu->ShowBackground(SceneIndex::MainScene);
  }
  WaitUncovered(driver);
  // Done again after the wait, for dialogs that came up while the menu was arriving.
  CloseDialogs();
  // The menu itself, as a player comes back to it, whatever the last screen was: behind the cover, as the
  // screens' back buttons go.
  if (ViewManager::CurrentIndex() != ViewIndex::MenuView) {
    ViewManager::SwitchBehindCover(ViewIndex::MenuView);
    const auto isBack = [] {
      // The index alone is not enough: the view that is shown must itself be the menu's, with the
      // cover gone.
      return ViewManager::CurrentIndex() == ViewIndex::MenuView && ViewManager::CurrentView() &&
             ViewManager::CurrentView()->viewID == ViewIndex::MenuView && !GlobalGUI::I().IsCovered();
    };
    if (!driver.WaitUntil(isBack, 10)) throw std::runtime_error("the menu never came back");
    driver.Wait(0.5f);
    CloseDialogs();
  }
  if (const auto* menu = dynamic_cast<const MenuView*>(ViewManager::CurrentView());
      menu && menu->IsDailyTaskPanelOpen()) {
    driver.Run("back");
    driver.Wait(0.5f);
  }
}

void Open(Driver& driver, const Opener& open) {
  ReachMenus(driver);
  CloseOverlays();
  open(driver);
  driver.Wait(0.25f);
}

INK_DRIVE_COMMAND(list) {
  driver.Prepare();
  reply["names"] = Reply::array();
  for (const auto& [name, open] : Openers()) reply["names"].push_back(name);
}

INK_DRIVE_COMMAND(open) {
  driver.Prepare();
  const std::string name = args.Next("NAME");
  // Openers builds a new map on each call, so this one is kept for as long as found points into
  // it.
  const auto openers = Openers();
  const auto found = openers.find(name);
  if (found == openers.end()) throw std::invalid_argument("nothing is named \"" + name + "\"; see list");
  Open(driver, found->second);
}

}  // namespace ink
