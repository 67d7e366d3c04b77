#include "services/local/LocalRemoteConfig.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/system/Device.h"
#include "services/DataFolderFile.h"

namespace ink {
namespace {

RemoteOutcome Fault(std::string error) { return {RemoteOutcome::Kind::Faulted, std::move(error)}; }

/// Empty when the text is not one JSON object. A member that is no number, text or flag is left out.
std::optional<RemoteValues> ParseValues(const std::string& text) {
  const auto document = nlohmann::json::parse(text, nullptr, false);
  if (!document.is_object()) return std::nullopt;
  RemoteValues values;
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) values[key] = value.get<std::string>();
    if (value.is_number()) values[key] = value.dump();
    if (value.is_boolean()) values[key] = value.get<bool>() ? "1" : "0";
  }
  return values;
}

}  // namespace

Pending<RemoteOutcome> LocalRemoteConfig::SetDefaults(RemoteValues defaults) {
  defaults_ = std::move(defaults);
  return Pending(RemoteOutcome{});
}

Pending<RemoteOutcome> LocalRemoteConfig::Fetch(TimeSpan) {
  if (fetch == Behaviour::Works) {
    std::optional<RemoteValues> values = ParseValues(DataFolderFile::Read(kFileName).value_or("{}"));
    if (!values) return Pending(Fault(DataFolderFile::Path(kFileName).string() + " is not a JSON object"));
    fetched_ = std::move(*values);
    lastFetch_ = {fetchStatus, Device::UtcNow(), Device::UtcNow()};
  }
  return Answer(fetch, RemoteOutcome{}, Fault("the server cannot be reached"));
}

Pending<RemoteOutcome> LocalRemoteConfig::Activate() {
  if (activate == Behaviour::Works) active_ = fetched_;
  return Answer(activate, RemoteOutcome{}, Fault("the values were refused"));
}

std::string LocalRemoteConfig::GetValue(std::string_view key) const {
  for (const RemoteValues* values : {&active_, &defaults_}) {
    if (const auto found = values->find(key); found != values->end()) return found->second;
  }
  throw std::out_of_range("no such setting");
}

}  // namespace ink
