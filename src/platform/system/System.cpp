#include "platform/system/System.h"

#include <pwd.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "platform/Engine.h"
#include "platform/base/Global.h"
#include "platform/system/Device.h"
#include "platform/system/Http.h"
#include "platform/system/SettingsStore.h"

namespace ink::System {
namespace {

constexpr char kFolderName[] = "inkfist";

/// A signal belongs to the process, not to one run.
volatile std::sig_atomic_t quitSignalled = 0;

struct OpenStore : Object {
  OpenStore() {
    Engine::Current().focusChanged.Subscribe(this, [this](bool focused) {
      if (!focused) store.Flush();
    });
  }

  SettingsStore store{Device::DataFolder()};
};

std::filesystem::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  const passwd* account = getpwuid(getuid());
  return account ? account->pw_dir : ".";
}

}  // namespace

SettingsStore& Settings() { return Global<OpenStore>().store; }

void Start() {
  Device::LocalNow();
  // Made first, the store is destroyed last: its closing flush holds whatever the others save as they go.
  Settings();
}

void EndFrame() {
  if (HttpClient* http = ExistingGlobal<HttpClient>()) http->Poll();
  Settings().FlushIfChanged();
  if (WasQuitSignalled()) Engine::Current().RequestQuit();
}

void CatchQuitSignals() {
  struct sigaction action {};
  action.sa_handler = [](int) { quitSignalled = 1; };
  // Without SA_RESTART, so that a tool waiting for input wakes up.
  action.sa_flags = static_cast<int>(SA_RESETHAND);
  for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

bool WasQuitSignalled() { return quitSignalled != 0; }

std::filesystem::path DefaultDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && std::filesystem::path(data).is_absolute()) return std::filesystem::path(data) / kFolderName;
  return HomeFolder() / ".local" / "share" / kFolderName;
}

}  // namespace ink::System
