find_package(GTest REQUIRED)
include(GoogleTest)
enable_testing()

ink_precompile(test_headers ${INK_SYSTEM_HEADERS} <gmock/gmock.h> <gtest/gtest.h> <nlohmann/json.hpp>)

target_link_libraries(test_headers PRIVATE GTest::gmock)

function(ink_tests name sources)
  ink_program(${name} "tests/support/main.cpp;${sources}" ${ARGN} GTest::gmock GTest::gtest)
  target_include_directories(${name} PRIVATE tests)
  target_precompile_headers(${name} REUSE_FROM test_headers)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

# The platform's tests link nothing of the game, which keeps the platform honest.
ink_sources(platform_sources tests/platform)
ink_sources(game_sources tests)
list(REMOVE_ITEM game_sources ${platform_sources})

ink_tests(platform_tests "${platform_sources}" platform ink_platform_libraries)
ink_layer(synthesiser tools/synth)
ink_tests(game_tests "${game_sources}" ${game} driver synthesiser)

# A short taste of the long random runs of tools/scripts/monkey.sh, from each kind of save.
foreach(save new mid finished)
  add_test(NAME monkey.${save} COMMAND ${CMAKE_SOURCE_DIR}/tools/scripts/monkey.sh ${save} 1 400 200)
  set_tests_properties(monkey.${save} PROPERTIES ENVIRONMENT "DRIVE=$<TARGET_FILE:drive>" TIMEOUT 600)
endforeach()
add_test(NAME monkey.mid.hostile-remote COMMAND ${CMAKE_SOURCE_DIR}/tools/scripts/monkey.sh mid 2 400 200)
set_tests_properties(monkey.mid.hostile-remote PROPERTIES TIMEOUT 600 ENVIRONMENT
  "DRIVE=$<TARGET_FILE:drive>;REMOTE=${CMAKE_SOURCE_DIR}/tools/scripts/hostile-remote.json")
