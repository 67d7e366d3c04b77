#include "platform/base/Global.h"

#include <vector>

namespace ink {
namespace {

constinit std::vector<void (*)()> destructors;

}  // namespace

void detail::AtEndOfRun(void (*destroy)()) { destructors.push_back(destroy); }

void DestroyGlobals() {
  // A destructor may use, and so make, another global.
  while (!destructors.empty()) {
    const auto destroy = destructors.back();
    destructors.pop_back();
    destroy();
  }
}

}  // namespace ink
