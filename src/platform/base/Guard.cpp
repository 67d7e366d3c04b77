#include "platform/base/Guard.h"

#include "platform/base/Assets.h"
#include "platform/base/Global.h"
#include "platform/base/Log.h"

namespace ink {
namespace {

struct ContentFailure {
  bool happened = false;
};

}  // namespace

void ReportCurrentException(std::string_view context) noexcept {
  try {
    throw;
  } catch (const ContentError& error) {
    Global<ContentFailure>().happened = true;
    Log::Error("{}", error.what());
  } catch (const std::exception& error) {
    Log::Error("[{}] {}", context, error.what());
  } catch (...) {
    Log::Error("[{}] unknown exception", context);
  }
}

bool HasContentFailed() { return Global<ContentFailure>().happened; }

}  // namespace ink
