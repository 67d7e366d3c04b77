#include "platform/base/Handle.h"

#include <vector>

namespace ink {
namespace {

// Kept for the whole process, so that a handle left over from a stopped engine still reads as empty.
constinit std::vector<std::uint32_t> generations;
constinit std::vector<std::uint32_t> freeSlots;

}  // namespace

bool ObjectId::IsLive() const { return generation != 0 && generations[slot] == generation; }

Object::Object() {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
    generations.push_back(1);
  }
  identity_ = {freeSlots.back(), generations[freeSlots.back()]};
  freeSlots.pop_back();
}

Object::~Object() {
  // A slot whose generation has run out is retired.
  if (++generations[identity_.slot] != 0) freeSlots.push_back(identity_.slot);
}

}  // namespace ink
