#pragma once

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "platform/base/Global.h"
#include "services/analytics/FirebaseAnalyticsManager.h"
#include "services/local/LocalAnalytics.h"
#include "support/EngineFixture.h"

namespace ink {

/// An engine with the tables and the saved data loaded, and the outside services not yet started.
class ServicesFixture : public EngineFixture {
 protected:
  ServicesFixture() { LoadData(); }

  static void LoadData() {
    ConfigDataManager::I().Init();
    DataManager::I().Init();
  }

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
