/*
 * Keeps a global pointer to the arena opened last.
 */
#include "fight/arena/Arena.h"

#include <stdexcept>

#include "platform/base/Global.h"

namespace ink {
namespace {

struct OpenArena {
  Arena* arena = nullptr;
};

}  // namespace

Arena& Arena::I() {
  if (Arena* arena = Existing()) return *arena;
  throw std::logic_error("there is no battle");
}

Arena* Arena::Existing() { return Global<OpenArena>().arena; }

Arena::~Arena() {
  OpenArena* open = ExistingGlobal<OpenArena>();
  // If another arena has been opened since, its pointer must stay, so the destructor clears no
  // pointer but its own.
  if (open && open->arena == this) open->arena = nullptr;
}

void Arena::Open() { Global<OpenArena>().arena = this; }

}  // namespace ink
