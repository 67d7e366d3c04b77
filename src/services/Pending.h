#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/base/Event.h"

namespace ink {

/// The answer of an outside service, which may come at once, later or never. Copies share one answer.
///
/// A routine waits with `co_await Until{[&] { return request.IsDone(); }}`; other code uses `Then`.
template <class T>
class Pending {
 public:
  Pending() = default;
  explicit Pending(T result) { state_->result = std::move(result); }

  bool IsDone() const { return state_->result.has_value(); }
  /// Only once it is done.
  const T& Result() const { return state_->result.value(); }

  /// Calls back with the answer, unless `owner` is gone by then.
  void Then(Object* owner, std::function<void(const T&)> callback) const {
    if (IsDone()) {
      callback(Result());
    } else {
      state_->onDone.Subscribe(owner, std::move(callback));
    }
  }

  /// For the service: gives the answer, on the main thread.
  void Complete(T result) {
    state_->result = std::move(result);
    state_->onDone.Raise(Result());
  }

 private:
  struct State {
    std::optional<T> result;
    Event<const T&> onDone;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace ink
