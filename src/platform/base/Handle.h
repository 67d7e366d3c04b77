#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>

namespace ink {

/// A slot in the table of live objects, and the generation that the slot had when the object took it.
struct ObjectId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  ///< 0 is never live.

  bool IsLive() const;
};

/// Anything that a `Handle` can point at, and that can own subscriptions, tweens and callbacks.
/// Objects belong to the main thread.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Identity() const { return identity_; }

 private:
  ObjectId identity_;
};

/// A pointer that reads as empty once its object is destroyed. Keep these, never bare pointers, across
/// frames. Going through an empty handle throws, which costs the current callback and not the game.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : object_(object), identity_(object ? object->Identity() : ObjectId()) {}
  Handle(T& object) : Handle(&object) {}

  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const { return object_ && identity_.IsLive() ? object_ : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (T* object = Get()) return *object;
    throw std::logic_error(__PRETTY_FUNCTION__ + std::string(" on an empty handle"));
  }

 private:
  T* object_ = nullptr;
  ObjectId identity_;
};

}  // namespace ink
