#pragma once

#include <optional>
#include <string_view>

#include "services/remote/RemoteConfigService.h"

namespace ink {

/// The settings of a remote configuration file: one JSON object of numbers, texts and flags. Empty when the
/// text is no JSON object. A member that is no number, text or flag is left out.
std::optional<RemoteValues> ReadRemoteValues(std::string_view text);

}  // namespace ink
