# Every source below a folder belongs to it, so adding a file never touches a build list.
function(ink_sources variable folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# A precompiled header that several targets share through REUSE_FROM.
function(ink_precompile name)
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE ink_common ink_sanitizers)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(INK_SYSTEM_HEADERS
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <numbers> <optional>
    <set> <span> <stdexcept> <string> <unordered_map> <utility> <variant> <vector>
    <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp>)
ink_precompile(system_headers ${INK_SYSTEM_HEADERS})

# An object library, so that components which only templates name are not dropped by the linker.
function(ink_layer name folder)
  ink_sources(sources ${folder})
  if(sources)
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PRIVATE ink_common ink_sanitizers)
    target_precompile_headers(${name} REUSE_FROM system_headers)
  endif()
endfunction()

function(ink_program name sources)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} ink_common ink_sanitizers)
  add_dependencies(${name} baked_content)
endfunction()
