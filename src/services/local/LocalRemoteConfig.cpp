/*
 * Serves remote settings from a local file in three layers. Fetch reads the file into the fetched
 * values, Activate copies those over the active ones, and GetValue looks in the active values
 * before the defaults. A fetch alone therefore changes no answer.
 */
#include "services/local/LocalRemoteConfig.h"

#include <stdexcept>

#include "platform/system/Device.h"
#include "services/DataFolderFile.h"
#include "services/local/RemoteValuesFile.h"

namespace ink {
namespace {

RemoteOutcome Fault(std::string error) { return {RemoteOutcome::Kind::Faulted, std::move(error)}; }

}  // namespace

Pending<RemoteOutcome> LocalRemoteConfig::SetDefaults(RemoteValues defaults) {
  defaults_ = std::move(defaults);
  return Pending(RemoteOutcome{});
}

Pending<RemoteOutcome> LocalRemoteConfig::Fetch(TimeSpan) {
  if (fetch == Behaviour::Works) {
    std::optional<RemoteValues> values = ReadRemoteValues(DataFolderFile::Read(kFileName).value_or("{}"));
    // Returning here leaves the previously fetched values and the last fetch record untouched.
    if (!values) return Pending(Fault(DataFolderFile::Path(kFileName).string() + " is not a JSON object"));
    fetched_ = std::move(*values);
    lastFetch_ = {fetchStatus, Device::UtcNow(), Device::UtcNow()};
  }
  return Answer(fetch, RemoteOutcome{}, Fault("the server cannot be reached"));
}

Pending<RemoteOutcome> LocalRemoteConfig::Activate() {
  // The whole map is replaced, so a key gone from the latest fetch falls back to its default.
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
