# Each reader of outside text gets a fuzzer: build/fuzz/fuzz_NAME [CORPUS] -max_total_time=SECONDS.
function(ink_fuzzer name)
  add_executable(fuzz_${name} tools/fuzz/${name}.cpp)
  target_link_libraries(fuzz_${name} PRIVATE ${ARGN} ink_common ink_sanitizers)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
endfunction()

ink_fuzzer(Markup platform ink_platform_libraries)
ink_fuzzer(Country)
target_sources(fuzz_Country PRIVATE src/progression/ladder/CountryReply.cpp)
ink_fuzzer(Remote)
target_sources(fuzz_Remote PRIVATE src/services/local/RemoteValuesFile.cpp)
ink_fuzzer(Records platform core ink_platform_libraries)
ink_fuzzer(Ladder ${game} ink_platform_libraries)
