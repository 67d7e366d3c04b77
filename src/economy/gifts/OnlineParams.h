#pragma once

#include "platform/base/Enum.h"

namespace ink {

INK_ENUM(OnlineTab, DAILY, ONLINE, FREE);

/// For `DialogIndex::OnlineAndFreeDialog`. Without it the dialog opens on the first tab that shows a dot.
struct OnlineParams {
  OnlineTab tab = OnlineTab::DAILY;
};

}  // namespace ink
