# The programs find "assets" and "baked" beside themselves.
file(RELATIVE_PATH assets ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR}/assets)
file(CREATE_LINK ${assets} ${CMAKE_BINARY_DIR}/assets SYMBOLIC)

add_custom_target(baked_content)

# The content tools are optimised and free of sanitizers in every build: the build waits for them.
ink_sources(base_sources src/platform/base)
add_library(tool_base STATIC EXCLUDE_FROM_ALL ${base_sources})
target_link_libraries(tool_base PUBLIC ink_common)
target_compile_options(tool_base PUBLIC -O2)

# Runs `tool ASSETS BAKED` in every build. The tool itself redoes only what has changed.
function(ink_content_tool tool)
  if(NOT EXISTS ${CMAKE_SOURCE_DIR}/tools/${tool}/main.cpp)
    file(GLOB watched CONFIGURE_DEPENDS tools/${tool}/main.cpp)
    return()
  endif()
  ink_sources(sources tools/${tool})
  add_executable(${tool} tools/${tool}/main.cpp ${sources})
  target_link_libraries(${tool} PRIVATE tool_base ${ARGN})
  add_custom_target(run_${tool} COMMAND ${tool} ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/baked)
  add_dependencies(baked_content run_${tool})
endfunction()

ink_content_tool(bake PkgConfig::Svg)
ink_content_tool(synth)
target_sources(synth PRIVATE src/platform/audio/WavFile.cpp)
