#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Guard.h"
#include "platform/base/Handle.h"

namespace ink {

using Action = std::function<void()>;

/// A list of callbacks, each of which ends with its owner. Subscribing and unsubscribing are safe while
/// the event is being raised: one that leaves is not called again, and one that joins waits for the next
/// raise. The event itself must outlive the raise.
template <class... Args>
class Event {
 public:
  void Subscribe(const Object* owner, std::function<void(Args...)> callback) {
    Sweep();
    subscribers_.push_back(std::make_unique<Subscriber>(Subscriber{owner, std::move(callback)}));
  }

  /// Ends every subscription of `owner`.
  void Unsubscribe(const Object* owner) {
    for (const auto& subscriber : subscribers_) {
      if (subscriber->owner.Get() == owner) subscriber->owner = nullptr;
    }
  }

  void Clear() {
    for (const auto& subscriber : subscribers_) subscriber->owner = nullptr;
  }

  void Raise(Args... args) {
    ++raising_;
    for (size_t i = 0, count = subscribers_.size(); i < count; ++i) {
      Subscriber& subscriber = *subscribers_[i];
      if (subscriber.owner) Guarded("Event", [&] { subscriber.callback(args...); });
    }
    --raising_;
  }

 private:
  struct Subscriber {
    Handle<const Object> owner;
    std::function<void(Args...)> callback;
  };

  void Sweep() {
    if (raising_ == 0) std::erase_if(subscribers_, [](const auto& entry) { return !entry->owner; });
  }

  std::vector<std::unique_ptr<Subscriber>> subscribers_;
  int raising_ = 0;
};

/// Wraps a callback that is handed to someone else, so that it does nothing once `owner` is destroyed.
template <class F>
auto WhileAlive(const Object* owner, F callback) {
  return [owner = Handle<const Object>(owner), callback = std::move(callback)](auto&&... args) mutable {
    if (owner) callback(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace ink
