#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/system/DateTime.h"
#include "services/Pending.h"

namespace ink {

/// How a request to the remote configuration service ended.
struct RemoteOutcome {
  enum class Kind { Completed, Canceled, Faulted };
  Kind kind = Kind::Completed;
  std::string error;

  bool Succeeded() const { return kind == Kind::Completed; }
};

/// What the server made of the last fetch.
struct FetchInfo {
  enum class Status { Success, Pending, Throttled, Failure };
  Status status = Status::Pending;
  DateTime fetchTime;
  DateTime throttledEndTime;
};

/// Settings by key. Like the server, it carries every value as text.
using RemoteValues = std::map<std::string, std::string, std::less<>>;

/// A remote configuration service; reached through `OutsideServices::RemoteConfig()`.
class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;
  virtual bool IsAvailable() const = 0;
  virtual Pending<RemoteOutcome> SetDefaults(RemoteValues defaults) = 0;
  /// Values fetched less than `cacheExpiry` ago may be served again.
  virtual Pending<RemoteOutcome> Fetch(TimeSpan cacheExpiry) = 0;
  virtual FetchInfo LastFetch() const = 0;
  /// Puts the fetched values in force.
  virtual Pending<RemoteOutcome> Activate() = 0;
  /// The active value, else the registered default. Throws for a key that has neither.
  virtual std::string GetValue(std::string_view key) const = 0;
};

}  // namespace ink
