/*
 * Answers questions about the machine and passes small requests to it, through environment
 * variables, network interfaces, desktop entries, SDL and a spawned opener. Several functions
 * branch on the headless option, so that a run without a window gets fixed answers and starts no
 * outside program. The installation's identifier is kept in `Prefs`.
 */
#include "platform/system/Device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <random>
#include <thread>

#include "platform/Engine.h"
#include "platform/base/Global.h"
#include "platform/base/Log.h"
#include "platform/render/Screen.h"
#include "platform/system/Prefs.h"
#include "platform/system/System.h"
#include "platform/system/Url.h"

namespace ink::Device {
namespace {

constexpr char kInstallationKey[] = "device.id";
// Halfway between the two shapes, about 1.56: a 3:2 display (1.5) counts as a tablet and a 16:10
// one (1.6) does not.
constexpr float kTabletAspectLimit = (4.0f / 3 + 16.0f / 9) / 2;
constexpr Uint16 kPulseStrength = 0x8000;
constexpr Uint32 kPulseMilliseconds = 40;

constexpr std::array<std::pair<std::string_view, SystemLanguage>, 4> kLocales{{
    {"ja", SystemLanguage::Japanese},
    {"pt", SystemLanguage::Portuguese},
    {"es", SystemLanguage::Spanish},
    {"vi", SystemLanguage::Vietnamese},
}};

bool IsHeadless() { return Engine::Current().Options().headless; }

// A variable that is set but empty counts as unset. The view points into the environment itself,
// so it must not be kept across a change to that variable.
std::string_view Environment(const char* name, std::string_view fallback = {}) {
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

/// The first game controller, held open because closing it would cut a pulse short.
class Rumbler {
 public:
  ~Rumbler() {
    // If the joystick subsystem has already been shut down, its devices were closed with it and
    // the pointer must not be used.
    if (joystick_ && SDL_WasInit(SDL_INIT_JOYSTICK)) SDL_JoystickClose(joystick_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  }

  void Pulse() {
    // Tried again on each pulse until one opens, so a controller that is plugged in later is still
    // found.
    if (!joystick_ && started_ && SDL_NumJoysticks() > 0) joystick_ = SDL_JoystickOpen(0);
    if (joystick_) SDL_JoystickRumble(joystick_, kPulseStrength, kPulseStrength, kPulseMilliseconds);
  }

 private:
  bool started_ = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
  SDL_Joystick* joystick_ = nullptr;
};

}  // namespace

SystemLanguage Language() {
  // A run without a window must play the same on every machine.
  if (IsHeadless()) return SystemLanguage::English;
  // The innermost call is the last resort: `LC_ALL` wins over `LC_MESSAGES`, and that over `LANG`.
  const std::string_view locale = Environment("LC_ALL", Environment("LC_MESSAGES", Environment("LANG")));
  for (const auto& [code, language] : kLocales) {
    // Only the part before the territory, encoding or modifier counts: "pt_BR.UTF-8" is compared
    // as "pt". A locale such as "C" matches nothing and ends as English.
    if (locale.substr(0, locale.find_first_of("_.@")) == code) return language;
  }
  return SystemLanguage::English;
}

std::string_view AppVersion() { return INK_VERSION; }

std::string UniqueId() {
  std::string id = Prefs::GetString(kInstallationKey);
  if (!id.empty()) return id;
  std::random_device entropy;
  // Both forms have 32 hexadecimal digits. The headless one comes from the seed, so that runs with
  // the same seed and an empty store agree.
  id = IsHeadless() ? fmt::format("{:032x}", Engine::Current().Options().seed)
                    : fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
  // Stored at once, because the next call would otherwise draw a different identifier.
  Prefs::SetString(kInstallationKey, id);
  return id;
}

const std::filesystem::path& DataFolder() { return Engine::Current().Options().dataFolder; }

bool IsTablet() { return Screen::Aspect() < kTabletAspectLimit; }

bool IsNetworkReachable() {
  ifaddrs* interfaces = nullptr;
  // If the interfaces cannot be listed, the network is assumed to be there. Nothing is sent, so
  // true does not promise that a server answers.
  if (getifaddrs(&interfaces) != 0) return true;
  bool reachable = false;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
    // Tests and tools reach servers of their own through the loopback.
    const bool counts = !(each->ifa_flags & IFF_LOOPBACK) || IsHeadless();
    reachable = reachable || (counts && (each->ifa_flags & IFF_UP));
  }
  freeifaddrs(interfaces);
  return reachable;
}

bool IsAppInstalled(std::string_view identifier) {
  // The identifier becomes part of a path, and a slash would let it name a file outside the
  // `applications` folders.
  if (identifier.empty() || identifier.find('/') != std::string_view::npos) return false;
  std::string folders = fmt::format("{}:{}", System::DefaultDataFolder().parent_path().string(),
                                    Environment("XDG_DATA_DIRS", "/usr/local/share:/usr/share"));
  for (size_t begin = 0; begin < folders.size();) {
    // The last folder has no colon after it, so `npos` is cut to the length. For "a:b" the pieces
    // are 0 to 1 and 2 to 3, and then `begin` is 4 and the loop ends.
    const size_t end = std::min(folders.find(':', begin), folders.size());
    const std::string entry =
        fmt::format("{}/applications/{}.desktop", folders.substr(begin, end - begin), identifier);
    if (access(entry.c_str(), F_OK) == 0) return true;
    begin = end + 1;
  }
  return false;
}

void OpenUrl(std::string_view url) {
  // This also keeps the address from being taken for an option of the opener.
  if (!Url::IsWellFormed(url)) return Log::Error("Not an address: {}", url);
  Log::Info("Opening {}", url);
  if (IsHeadless()) return;

  std::string program = "xdg-open";
  std::string address(url);
  // The spawn call wants mutable, null-terminated strings and a null at the end of the list, hence
  // the local copies.
  const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
  pid_t child = 0;
  // The error is the return value; `errno` is not used to report it.
  if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
    return Log::Warning("Cannot start {}: {}", program, std::strerror(error));
  }
  // The opener may live as long as the browser does.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

void HapticPulse() {
  if (!IsHeadless()) Global<Rumbler>().Pulse();
}

}  // namespace ink::Device
