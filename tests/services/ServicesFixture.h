#pragma once

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/base/Global.h"
#include "services/analytics/FirebaseAnalyticsManager.h"
#include "services/local/LocalAnalytics.h"
#include "support/CoreFixture.h"

namespace ink {

/// The game's data is up, and the outside services are not yet started.
class ServicesFixture : public CoreFixture {
 protected:
  static FirebaseAnalyticsManager& Analytics() { return FirebaseAnalyticsManager::I(); }

  void WriteFile(const char* name, std::string_view text) { std::ofstream(folder.Path() / name) << text; }

  /// The parameters of every report of that name so far.
  std::vector<nlohmann::json> Reports(std::string_view name, std::string_view kind = "event") {
    std::vector<nlohmann::json> reports;
    std::ifstream file(folder.Path() / LocalAnalytics::kFileName);
    for (std::string line; std::getline(file, line);) {
      const auto report = nlohmann::json::parse(line);
      if (report["name"] == name && report["kind"] == kind) reports.push_back(report["parameters"]);
    }
    return reports;
  }
};

}  // namespace ink
