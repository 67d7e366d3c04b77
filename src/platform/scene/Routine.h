#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace ink {

/// Things a routine can `co_await`. Each but `EndOfFrame` and a true `Until` lasts at least to the next
/// frame.
struct Seconds {
  explicit Seconds(float value) : value(value) {}
  float value;
};

/// Goes on through a pause.
struct UnscaledSeconds {
  explicit UnscaledSeconds(float value) : value(value) {}
  float value;
};

struct NextFrame {};

/// After this frame's updates.
struct EndOfFrame {};

struct Until {
  explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
  std::function<bool()> condition;
};

/// What a suspended routine is waiting for.
struct RoutineWait {
  enum class Kind { Scaled, Unscaled, EndOfFrame };

  Kind kind = Kind::Unscaled;
  float seconds = 0;
  std::function<bool()> condition;
  std::coroutine_handle<> resume;  ///< The innermost of the routines that await one another.
};

/// A sequence that waits across frames, written top to bottom:
///
///     Routine Door::Open() {
///       co_await Seconds(0.5f);
///       co_await Swing();  // another routine
///     }
///
/// It does nothing until a component starts it or another routine awaits it. Write routines as member
/// functions that take their arguments by value: references and lambda captures do not outlive the first
/// wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct Suspend : std::suspend_always {
      bool ready = false;
      bool await_ready() const noexcept { return ready; }
    };

    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Coroutine self) const noexcept { return self.promise().caller; }
    };

    struct Call : std::suspend_always {
      Coroutine callee;
      std::coroutine_handle<> await_suspend(Coroutine caller) const noexcept {
        callee.promise().caller = caller;
        callee.promise().wait = caller.promise().wait;
        return callee;
      }
      void await_resume() const {
        if (callee.promise().failure) std::rethrow_exception(callee.promise().failure);
      }
    };

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    Suspend await_transform(Seconds seconds) { return Wait(RoutineWait::Kind::Scaled, seconds.value); }
    Suspend await_transform(UnscaledSeconds seconds) {
      return Wait(RoutineWait::Kind::Unscaled, seconds.value);
    }
    Suspend await_transform(NextFrame) { return Wait(RoutineWait::Kind::Unscaled, 0); }
    Suspend await_transform(EndOfFrame) { return Wait(RoutineWait::Kind::EndOfFrame, 0); }
    Suspend await_transform(Until until) {
      if (until.condition()) return {{}, true};
      return Wait(RoutineWait::Kind::Unscaled, 0, std::move(until.condition));
    }
    Call await_transform(Routine&& callee) const { return {{}, callee.coroutine_}; }

    Suspend Wait(RoutineWait::Kind kind, float seconds, std::function<bool()> condition = {}) {
      *wait = {kind, seconds, std::move(condition), Coroutine::from_promise(*this)};
      return {};
    }

    RoutineWait* wait = nullptr;  ///< In the scheduler's task, shared by the whole chain.
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(coroutine_, other.coroutine_);
    return *this;
  }
  ~Routine() {
    if (coroutine_) coroutine_.destroy();
  }

 private:
  friend class Scheduler;

  explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

}  // namespace ink
