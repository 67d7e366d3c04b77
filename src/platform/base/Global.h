#pragma once

namespace ink {
namespace detail {

template <class T>
inline T* globalInstance = nullptr;

void AtEndOfRun(void (*destroy)());

}  // namespace detail

/// The run's one `T`: made at first use and destroyed with the engine, last made first. This is the home
/// of everything that would otherwise be a static, so that a restart in the same process starts clean.
template <class T>
T& Global() {
  if (!detail::globalInstance<T>) [[unlikely]] {
    detail::globalInstance<T> = new T();
    detail::AtEndOfRun([] {
      delete detail::globalInstance<T>;
      detail::globalInstance<T> = nullptr;
    });
  }
  return *detail::globalInstance<T>;
}

/// The run's `T` if something has used it yet.
template <class T>
T* ExistingGlobal() {
  return detail::globalInstance<T>;
}

void DestroyGlobals();

}  // namespace ink
