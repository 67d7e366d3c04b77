/*
 * Takes the game from launch to its first scene. OnCreate applies the stored language and the
 * launch switches and starts the loading text; OnStart initializes the managers, then starts a
 * routine that spawns the pooled screens and gives the ad service a limited time before enabling
 * the play button. InitGame, registered by name as a template handler, either shows a message that
 * ends in quitting, or starts the sales and enters the tutorial on a first launch and the menus
 * otherwise.
 */
#include "shell/boot/BootGameManager.h"

#include <fmt/core.h>

#include "battle/debug/VexoOptions.h"
#include "battle/match/GameManager.h"
#include "core/LaunchSwitches.h"
#include "core/config/ConfigDataManager.h"
#include "core/match/SceneIndex.h"
#include "core/save/DataManager.h"
#include "core/time/CurrentUser.h"
#include "gui/Languages.h"
#include "gui/Prompts.h"
#include "gui/Sounds.h"
#include "gui/UIPooling.h"
#include "gui/covers/GlobalGUI.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/dialogs/MessageParams.h"
#include "gui/views/ViewManager.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/scene/TemplateReader.h"
#include "platform/system/Device.h"
#include "platform/system/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "progression/ladder/FLeaderBoardManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/FirebaseAnalyticsManager.h"
#include "services/store/Links.h"

namespace ink {
namespace {

constexpr std::string_view kStartedKey = "quorl.first";
constexpr float kAdServiceWait = 3;
constexpr float kVideoWait = 2;
constexpr int kGemPacks = 5;

struct RunFlags {
  bool isFirstOpen = false;
};

// Unlocks, stars and completes maps 0 to 9 on the easy setting: 10 maps of 15 levels make 150
// levels and 450 star calls. The last map becomes the current one.
void WinFirstChapters() {
  constexpr int kLastChapter = 9, kLevels = 15, kStars = 3, kEasy = 0;
  DataManager& data = DataManager::I();
  for (int map = 0; map <= kLastChapter; ++map) {
    for (int level = 0; level < kLevels; ++level) {
      data.OnUnlockedLevel(level, kEasy, map);
      for (int star = 0; star < kStars; ++star) data.SetStarLevel(level, kEasy, map, star);
      data.SetCompletedLevel(level, kEasy, map);
    }
  }
  data.MapCurrent = kLastChapter;
}

std::string DoubleGemKey(int pack) { return fmt::format("packgemx2{}", pack); }

void StartSales() {
  CurrentUser& user = CurrentUser::main();
  const std::string featured = DoubleGemKey(FirebaseAnalyticsManager::instance().remote.GetIDPackX2());
  // Written only when absent, so a value already stored for the featured pack survives later
  // launches.
  if (!Prefs::HasKey(featured)) Prefs::SetInt(featured, 1);
  // A missing key is expected to read as 0, and writing 1 keeps this timer reset to a single
  // launch.
  if (Prefs::GetInt("sale_prandel") == 0) {
    Prefs::SetInt("sale_prandel", 1);
    user.prandelPackSchedule.OnResetTimer();
  }
  // A countdown already running blocks this branch, so further launches in the same weekend do not
  // restart the sale.
  if (GameManager::isWeekend() && !user.x2SuperSaleSchedule.IsCounDown()) {
    user.x2SuperSaleSchedule.OnResetTimer();
    // Unlike the featured pack above, these keys are overwritten: "packgemx20" to "packgemx24" all
    // become 1 again.
    for (int pack = 0; pack < kGemPacks; ++pack) Prefs::SetInt(DoubleGemKey(pack), 1);
    user.prandelPackSchedule.OnResetTimer();
  }
}

void LoadScene(int scene) { GlobalGUI::I().loadMainMenu->ShowBackground(scene); }

void EnterTutorial() {
  // The match is set up before the scene is requested, so the tutorial finds these values in
  // place.
  GameManager& match = GameManager::I();
  match.player = 0;
  match.npc = 38;
  match.npc2 = 0;
  match.npc3 = 4;
  match.gameMode = GameMode::VERSUS;
  LoadScene(SceneIndex::Tutorial);
}

/// The match state knows no screen; this is where its calls reach one.
void ConnectToScreens() {
  GameManager& match = GameManager::I();
  match.OnMenusLoaded.Subscribe(&match, [](ViewIndex view, ViewParamsPtr params) {
    // The background that LoadScene put up is hidden from the callback given to SwitchView, not at
    // once.
    ViewManager::SwitchView(view, std::move(params), [] { GlobalGUI::I().loadMainMenu->HideBackground(); });
  });
  match.OnSwitchView.Subscribe(&match, [](ViewIndex view) { ViewManager::SwitchView(view); });
  match.OnPowerChange.Subscribe(&match,
                                [](int power, int change) { DialogManager::I().ShowPower(power, change); });
}

}  // namespace

INK_COMPONENT(BootGameManager);

bool& BootGameManager::isFirstOpen() { return Global<RunFlags>().isFirstOpen; }

void BootGameManager::Load(TemplateReader& reader) {
  reader.Require("version_current", version_current);
  reader.Bind("txtVersion", txtVersion);
  reader.Bind("txtLoading", txtLoading);
  reader.Bind("animTxtLoading", animTxtLoading);
  reader.Bind("objFakeLoading", objFakeLoading);
  reader.Bind("objLoading1", objLoading1);
  reader.Bind("objLoading2", objLoading2);
  reader.Bind("btnPlay", btnPlay);
  reader.Handler("InitGame", &BootGameManager::InitGame);
}

void BootGameManager::OnCreate() {
  Languages::ApplyStored();
  // Clearing goes before unlocking, so with both switches set the unlocked levels are written
  // after the clear.
  if (LaunchSwitches::Current().ClearCache) VexoOptions::ClearData();
  if (LaunchSwitches::Current().isUnlockLevel) WinFirstChapters();
  txtVersion->SetText(fmt::format("v.{}.{}", Device::AppVersion(), version_current));
  loadingDots_ = StartRoutine(ShowLoadingDots());
}

void BootGameManager::OnStart() {
  PlayMusic(MusicIndex::MENU);
  ConfigDataManager::I().Init();
  DataManager::I().Init();
  // The subscriptions are made before GameManager::Init, so an event raised during it already has
  // its listeners.
  ConnectToScreens();
  GameManager::I().Init();
  FLeaderBoardManager::I().Init();
  FirebaseAnalyticsManager::I().OnStartFB();
  StartRoutine(OfferToPlay());
}

Routine BootGameManager::ShowLoadingDots() {
  // Cycles through no dots to three, one step each half second, and never ends by itself.
  for (size_t dots = 0;; dots = (dots + 1) % 4) {
    txtLoading->SetText(ToUpper(Localize("Other.Loading")) + std::string(dots, '.'));
    co_await Seconds(0.5f);
  }
}

Routine BootGameManager::OfferToPlay() {
  // The two pools are spawned in separate frames, which spreads their cost and lets the loading
  // screen draw in between.
  co_await EndOfFrame();
  ViewManager::I().view_Pool->OnSpawnUI();
  co_await EndOfFrame();
  DialogManager::I().dialog_Pool->OnSpawnUI();

  const double deadline = Time::Now() + kAdServiceWait;
  // Waits until the ad service is initialized, but for 3 seconds at most, so a service that never
  // starts cannot hold up the game.
  co_await Until([deadline] { return AdsManager::I().isInitSdk() || Time::Now() >= deadline; });
  if (!AdsManager::I().IsVideoReady()) {
    Log::Info("Waiting ads...");
    // This pause runs its full 2 seconds even if a video becomes ready meanwhile. Together with
    // the wait above, the player waits about 5 seconds at worst.
    co_await Seconds(kVideoWait);
  }

  // The dots routine must stop first, or its next step would overwrite the text set below.
  StopRoutine(loadingDots_);
  txtLoading->SetText(ToUpper(Localize("Other.TapToPlay")));
  animTxtLoading->SetEnabled(true);
  btnPlay->SetInteractable(true);
  objLoading1->SetActive(true);
  objLoading2->SetActive(true);
}

void BootGameManager::InitGame() {
  objFakeLoading->SetActive(false);
  if (AdsManager::I().IsChina()) {
    Prompts::Message("Sorry, this app isn’t available in your country.Tap OK to exit");
    DialogManager::AddOnCloseCallback([] { Engine::Current().RequestQuit(); });
    // Leaving here starts no sale and does not record the first launch.
    return;
  }
  StartSales();
  // The key has to be read before the next line writes it, or no launch would count as the first.
  // The test switch skips the tutorial, yet the key is still written.
  const bool isFirstLaunch = !Prefs::HasKey(kStartedKey) && !LaunchSwitches::Current().isTest;
  Prefs::SetInt(kStartedKey, 1);
  isFirstLaunch ? EnterTutorial() : EnterMenus();
}

void BootGameManager::EnterMenus() const {
  const auto setting = [](RemoteNumber number) {
    // Read as a double, so a fractional value such as "1.5" is accepted where a whole-number read
    // would fall back to the default.
    return FirebaseAnalyticsManager::instance().remote.GetDoubleValue(number.key, number.fallback);
  };
  // An equal or newer build goes straight in: with 12 set remotely, build 12 loads the main scene
  // and build 11 gets a message.
  if (setting(RemoteKey::VersionCurrent) <= version_current) return LoadScene(SceneIndex::MainScene);

  const std::string message = Localize("Tutorial.UpdateGame");
  if (setting(RemoteKey::LockUpdate) == 1) {
    Prompts::Message(message);
    // Closing the message opens the store page and loads no scene, so an outdated build stays out
    // of the menus.
    DialogManager::AddOnCloseCallback(Links::OpenStorePage);
  } else {
    DialogManager::Show(DialogIndex::MessageWithOptionDialog,
                        MessageWithOptionDialogParams{.msg = message,
                                                      .OnOptionButton = Links::OpenStorePage,
                                                      .option = Localize("Tutorial.UpdateGame2")});
    // Here the update is optional: closing the dialog leads on to the main scene.
    DialogManager::AddOnCloseCallback([] { LoadScene(SceneIndex::MainScene); });
  }
}

}  // namespace ink
