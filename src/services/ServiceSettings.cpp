/*
 * Loads the settings once, on first use, from the shipped file with the player's overrides on top.
 * Every member is required, so the two files are merged before `Read` sees them.
 */
#include "services/ServiceSettings.h"

#include "platform/base/Assets.h"
#include "platform/base/ContentCheck.h"
#include "platform/base/Data.h"
#include "platform/base/Global.h"
#include "platform/base/Log.h"
#include "services/DataFolderFile.h"

namespace ink {
namespace {

constexpr char kFileName[] = "settings.json";

ServiceSettings Read(const Data& data) {
  ServiceSettings settings;
  data.Require("storePage", settings.storePage);
  data.Require("reviewPage", settings.reviewPage);
  data.Require("socialPage", settings.socialPage);
  data.Require("socialApp", settings.socialApp);
  data.Require("socialAppPage", settings.socialAppPage);
  data.Require("countryLookup", settings.countryLookup);
  data.Require("interstitialAdUnit", settings.interstitialAdUnit);
  data.Require("rewardedAdUnit", settings.rewardedAdUnit);
  data.Require("adCountry", settings.adCountry);
  // Must follow the last `Require`, since a member not yet read by then is rejected.
  data.RejectUnread();
  return settings;
}

struct LoadedSettings {
  LoadedSettings() {
    const Data shipped = Data::Load(kFileName);
    // Set before the overrides are tried, so a bad file leaves these values standing.
    settings = Read(shipped);
    const std::optional<std::string> overrides = DataFolderFile::Read(kFileName);
    if (!overrides) return;
    try {
      // An override that names only "adCountry" keeps the shipped value of every other member.
      settings = Read(Data::Parse(*overrides, DataFolderFile::Path(kFileName).string()).Over(shipped));
    } catch (const ContentError& error) {
      // The player's own file is no reason to stop the game.
      Log::Error("{}", error.what());
    }
  }

  ServiceSettings settings;
};

}  // namespace

// Checks the shipped file alone, without the player's overrides.
INK_CONTENT_CHECK(ServiceSettings) { Read(Data::Load(kFileName)); }

const ServiceSettings& ServiceSettings::Get() { return Global<LoadedSettings>().settings; }

}  // namespace ink
