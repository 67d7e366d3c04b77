/*
 * Writes each report as one JSON line with a UTC time, a kind, a name and its parameters.
 * Settings, properties and events are written only once collection is enabled, while attribution
 * reports skip that check. All of them pass through Append, which cuts the file back before a line
 * that would overfill it.
 */
#include "services/local/LocalAnalytics.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/system/Device.h"
#include "services/DataFolderFile.h"

namespace ink {
namespace {

std::string Line(std::string_view kind, std::string_view name, const EventParameters& parameters) {
  using Json = nlohmann::ordered_json;
  Json values = Json::object();
  for (const EventParameter& parameter : parameters) {
    std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
  }
  const Json line{{"time", Device::UtcNow().ToIso()}, {"kind", kind}, {"name", name}, {"parameters", values}};
  // The replace handler swaps invalid UTF-8 for a substitute character, where the default handler
  // would throw and lose the report.
  return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

void DropOlderLines() {
  const std::string text = DataFolderFile::Read(LocalAnalytics::kFileName).value_or("");
  const size_t kept = std::min<size_t>(text.size(), LocalAnalytics::kMaxBytes / 2);
  // The cut may fall inside a line, so keeping starts after the next line break. A text of 524288
  // bytes is searched from byte 262144 on. With no break found, as in an empty text, the file is
  // left empty.
  const size_t lineEnd = text.find('\n', text.size() - kept);
  std::ofstream file(DataFolderFile::Path(LocalAnalytics::kFileName), std::ios::binary | std::ios::trunc);
  if (lineEnd != std::string::npos) file << std::string_view(text).substr(lineEnd + 1);
}

}  // namespace

Pending<DependencyStatus> LocalAnalytics::CheckDependencies() {
  return Answer(dependencyCheck, dependencyStatus, DependencyStatus::CheckFailed);
}

void LocalAnalytics::SetSessionTimeout(TimeSpan timeout) {
  if (collecting_) Append("setting", "session_timeout", {{"seconds", timeout.TotalSeconds()}});
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  if (collecting_) Append("property", name, {{"value", std::string(value)}});
}

void LocalAnalytics::LogEvent(std::string_view name, const EventParameters& parameters) {
  if (collecting_) Append("event", name, parameters);
}

void LocalAnalytics::SendEvent(std::string_view name, const EventParameters& values) {
  Append("attribution", name, values);
}

void LocalAnalytics::TrackAdRevenue(const EventParameters& record) {
  Append("attribution", "ad_revenue", record);
}

void LocalAnalytics::Append(std::string_view kind, std::string_view name,
                            const EventParameters& parameters) const {
  if (failsToReport) throw std::runtime_error("The analytics service refused a report");
  const std::filesystem::path path = DataFolderFile::Path(kFileName);
  const std::string line = Line(kind, name, parameters);
  std::error_code missing;
  // A file that does not exist yet sets the error code instead of throwing, and the append below
  // creates it. At 524200 bytes a line of 100 would pass the limit of 524288, so older lines go
  // first.
  if (const auto size = std::filesystem::file_size(path, missing);
      !missing && size + line.size() > kMaxBytes) {
    DropOlderLines();
  }
  // A line that the disk does not take is lost, as it would be on a bad network.
  std::ofstream(path, std::ios::binary | std::ios::app) << line;
}

}  // namespace ink
