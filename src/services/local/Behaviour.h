#pragma once

#include "services/Pending.h"

namespace ink {

/// How a stand-in answers one kind of request. Only tests choose anything but `Works`.
enum class Behaviour { Works, Fails, Stalls };

template <class T>
Pending<T> Answer(Behaviour behaviour, T success, T failure) {
  if (behaviour == Behaviour::Stalls) return {};
  return Pending<T>(behaviour == Behaviour::Works ? std::move(success) : std::move(failure));
}

}  // namespace ink
