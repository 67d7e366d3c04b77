#include "core/config/ConfigDataManager.h"
#include "platform/base/ContentCheck.h"

namespace ink {

INK_CONTENT_CHECK(Tables) { ConfigTables().LoadTables(); }

}  // namespace ink
