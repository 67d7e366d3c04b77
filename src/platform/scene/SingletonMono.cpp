/*
 * Gives the demangled name of a type without its namespaces, or the raw name where demangling
 * fails.
 */
#include "platform/scene/SingletonMono.h"

#include <cxxabi.h>

#include <cstdlib>

namespace ink {

std::string SimpleTypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string_view name = demangled ? demangled.get() : type.name();
  // Without a colon, npos + 1 wraps to 0 and keeps everything.
  return std::string(name.substr(name.rfind(':') + 1));
}

}  // namespace ink
