#pragma once

#include "services/local/Behaviour.h"
#include "services/remote/RemoteConfigService.h"

namespace ink {

/// Stands in for the remote configuration server with an optional "remote.json" in the data folder: one
/// object of numbers, texts and flags. Without the file a fetch succeeds and leaves the defaults in force.
class LocalRemoteConfig : public RemoteConfigService {
 public:
  static constexpr char kFileName[] = "remote.json";

  bool IsAvailable() const override { return available; }
  Pending<RemoteOutcome> SetDefaults(RemoteValues defaults) override;
  Pending<RemoteOutcome> Fetch(TimeSpan cacheExpiry) override;
  FetchInfo LastFetch() const override { return lastFetch_; }
  Pending<RemoteOutcome> Activate() override;
  std::string GetValue(std::string_view key) const override;

  bool available = true;
  Behaviour fetch = Behaviour::Works;
  /// What a completed fetch reports.
  FetchInfo::Status fetchStatus = FetchInfo::Status::Success;
  Behaviour activate = Behaviour::Works;

 private:
  RemoteValues defaults_;
  RemoteValues fetched_;
  RemoteValues active_;
  FetchInfo lastFetch_;
};

}  // namespace ink
