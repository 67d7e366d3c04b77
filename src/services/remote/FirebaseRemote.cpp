/*
 * Serves remotely tuned settings with a default behind each. Init registers the defaults and
 * starts a fetch; a completed fetch with status Success leads to activation, and only a successful
 * activation sets isInit_. Reads check that flag and the analytics flag held by reference, convert
 * the service's text to the type asked for, and answer the caller's default when a flag is unset
 * or the value is missing or malformed.
 */
#include "services/remote/FirebaseRemote.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/base/Log.h"
#include "services/OutsideServices.h"

namespace ink {
namespace {

RemoteValues Defaults() {
  RemoteValues defaults;
  // The service carries text, so the 60 of TimeShowInter is registered as "60".
  for (const RemoteNumber& setting : RemoteKey::kNumbers)
    defaults[setting.key] = std::to_string(setting.fallback);
  for (const RemoteText& setting : RemoteKey::kTexts) defaults[setting.key] = setting.fallback;
  return defaults;
}

/// Throws `std::invalid_argument` when the text is not a `T`.
template <class T>
T Convert(const std::string& text) {
  if constexpr (std::is_same_v<T, std::string>) {
    return text;
  } else {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: for an integer, "12abc" and "1.5" both stop early and are
    // refused. The finite check matters for doubles, since from_chars accepts "inf" and "nan".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
      throw std::invalid_argument('"' + text + "\" is not a number of the expected kind");
    }
    return value;
  }
}

}  // namespace

void FirebaseRemote::Init() {
  // The flag is set by activation, not by this call, so a second Init before then registers and
  // fetches again.
  if (isInit_) return Log::Info("FirebaseRemote already initialized.");
  RemoteConfigService& service = OutsideServices::RemoteConfig();
  if (!service.IsAvailable()) return Log::Error("Firebase Remote Config is null!");
  // The fetch below does not wait for this answer, and a failure here does not stop it.
  service.SetDefaults(Defaults()).Then(this, [](const RemoteOutcome& outcome) {
    if (!outcome.Succeeded()) return Log::Error("Failed to set Firebase Remote Config defaults.");
    Log::Info("Firebase Remote Config defaults set successfully.");
  });
  FetchDataAsync();
}

Pending<RemoteOutcome> FirebaseRemote::FetchDataAsync() {
  // A zero expiry asks for fresh values, since no earlier fetch is less than zero old.
  const Pending<RemoteOutcome> fetch = OutsideServices::RemoteConfig().Fetch(TimeSpan{});
  fetch.Then(this, [this](const RemoteOutcome& outcome) { FetchComplete(outcome); });
  return fetch;
}

void FirebaseRemote::FetchComplete(const RemoteOutcome& outcome) {
  // Cancellation also counts as not succeeded, so it has to be told apart before the general
  // error.
  if (outcome.kind == RemoteOutcome::Kind::Canceled)
    return Log::Error("Firebase Remote Config fetch was canceled.");
  if (!outcome.Succeeded())
    return Log::Error("Firebase Remote Config fetch encountered an error: {}", outcome.error);
  Log::Info("Firebase Remote Config fetch completed successfully.");

  const FetchInfo info = OutsideServices::RemoteConfig().LastFetch();
  switch (info.status) {
    // A completed request is not enough: only this status goes on to activation, and the others
    // leave isInit_ as it was.
    case FetchInfo::Status::Success: return Activate(info.fetchTime);
    case FetchInfo::Status::Pending: return Log::Info("Latest fetch call is still pending.");
    case FetchInfo::Status::Throttled:
      return Log::Error("Fetch throttled until {}", info.throttledEndTime.ToIso());
    case FetchInfo::Status::Failure: return Log::Error("Fetch failed for an unknown reason.");
  }
}

void FirebaseRemote::Activate(DateTime fetchTime) {
  OutsideServices::RemoteConfig().Activate().Then(this, [this, fetchTime](const RemoteOutcome& outcome) {
    if (!outcome.Succeeded()) return Log::Error("Firebase Remote Config activate failed: {}", outcome.error);
    isInit_ = true;
    Log::Info("Remote data activated: True (last fetch time: {}).", fetchTime.ToIso());
  });
}

template <class T>
T FirebaseRemote::Read(std::string_view accessor, std::string_view key, T valueDefault) const {
  const RemoteConfigService& service = OutsideServices::RemoteConfig();
  const bool isActive = isInit_ && service.IsAvailable();
  // Both conditions are needed. The warning names the remote service first, and blames analytics
  // only when the service is active.
  if (!isActive || !isAnalyticsReady_) {
    Log::Warning("[FirebaseRemote] {}: {}. Trả về giá trị mặc định ({}).", accessor,
                 isActive ? "FirebaseAnalyticsManager chưa khởi tạo" : "Firebase chưa khởi tạo hoặc bị null",
                 valueDefault);
    return valueDefault;
  }
  try {
    // GetValue throws for an unknown key and Convert for malformed text; both end in the handler
    // below, so no exception derived from std::exception reaches the caller.
    return Convert<T>(service.GetValue(key));
  } catch (const std::exception& error) {
    Log::Error("[FirebaseRemote] Lỗi khi lấy giá trị key '{}': {}", key, error.what());
    return valueDefault;
  }
}

int64_t FirebaseRemote::GetLongValue(std::string_view key, int64_t valueDefault) const {
  return Read("GetLongValue", key, valueDefault);
}

int FirebaseRemote::Number(RemoteNumber setting) const {
  const int64_t value = GetLongValue(setting.key, setting.fallback);
  // The value is checked while still 64 bits wide, because narrowing first could turn 3000000000
  // into a plausible wrong number. That value and -1 both give the fallback, while 0 is accepted.
  if (value >= 0 && value <= std::numeric_limits<int>::max()) return static_cast<int>(value);
  Log::Error("[FirebaseRemote] {} is out of range for {}; its default ({}) stands.", value, setting.key,
             setting.fallback);
  return setting.fallback;
}

double FirebaseRemote::GetDoubleValue(std::string_view key, double valueDefault) const {
  return Read("GetDoubleValue", key, valueDefault);
}

std::string FirebaseRemote::GetStringValue(std::string_view key, std::string_view valueDefault) const {
  return Read("GetStringValue", key, std::string(valueDefault));
}

bool FirebaseRemote::GetBooleanValue(std::string_view key, bool valueDefault) const {
  if (!isInit_ || !isAnalyticsReady_) return valueDefault;
  try {
    const std::string text = OutsideServices::RemoteConfig().GetValue(key);
    // The words are tried before numbers, as Convert would refuse them. Any nonzero integer is
    // true here, so "2" is true, whereas Flag accepts only 1. Errors give the default without a
    // log entry.
    if (text == "true" || text == "false") return text == "true";
    return Convert<int64_t>(text) != 0;
  } catch (const std::exception&) {
    return valueDefault;
  }
}

}  // namespace ink
