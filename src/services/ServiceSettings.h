#pragma once

#include <string>

namespace ink {

/// Addresses and identifiers of the outside world: `assets/settings.json`, overridden member by member by
/// an optional `settings.json` in the data folder. An empty address switches its feature off.
struct ServiceSettings {
  /// The running game's settings, read at first use.
  static const ServiceSettings& Get();

  /// "{id}" stands for the remote app id.
  std::string storePage;
  std::string reviewPage;
  std::string socialPage;
  /// The social network's application, and the page in that application's own link form.
  std::string socialApp;
  std::string socialAppPage;
  /// Answers a GET of "/json" with {"country": "..."}.
  std::string countryLookup;
  std::string interstitialAdUnit;
  std::string rewardedAdUnit;
  /// The country that the advertising stand-in reports.
  std::string adCountry;
};

}  // namespace ink
