# One folder, one target.

include(GoogleTest)

# The folder <name> below the current one as the library korvane_<name>. Its headers are reached through a link that
# only its users have on their include path, so including a folder that one does not link fails to compile.
function(korvane_library name)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(includes ${PROJECT_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${includes})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${name} ${includes}/${name} SYMBOLIC)
  add_library(korvane_${name} STATIC ${sources})
  target_include_directories(korvane_${name} PUBLIC ${includes})
  target_link_libraries(korvane_${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# The folder <name> below the current one as the test program <name>_test, linked with the given libraries.
function(korvane_test name)
  file(GLOB sources CONFIGURE_DEPENDS ${name}/*.cpp)
  add_executable(${name}_test ${sources})
  target_link_libraries(${name}_test PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}_test TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# The file <name>_bench.cpp as a benchmark program. The target "benchmarks" builds them all.
add_custom_target(benchmarks)
function(korvane_benchmark name)
  add_executable(${name}_bench EXCLUDE_FROM_ALL ${name}_bench.cpp)
  target_link_libraries(${name}_bench PRIVATE ${ARGN} benchmark::benchmark_main)
  add_dependencies(benchmarks ${name}_bench)
endfunction()

# The file <name>_fuzz.cpp as a libFuzzer program, and a test that runs it over seeds/<name>. The target "fuzzers"
# builds them all.
add_custom_target(fuzzers)
function(korvane_fuzzer name)
  add_executable(${name}_fuzz ${name}_fuzz.cpp)
  target_link_libraries(${name}_fuzz PRIVATE korvane_fuzzing ${ARGN})
  target_link_options(${name}_fuzz PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzzers ${name}_fuzz)
  file(GLOB seeds CONFIGURE_DEPENDS seeds/${name}/*)
  add_test(NAME fuzz.${name} COMMAND ${name}_fuzz -runs=1 ${seeds})
endfunction()

# Defines `std::span<const Resource> korvane::<function>()` in <target>. The arguments are pairs of a resource's name
# and the absolute path of its file, which may be the output of a command of the same folder.
function(korvane_embed target function)
  set(blobs "")
  set(symbols "")
  set(entries "")
  set(files "")
  while(ARGN)
    list(POP_FRONT ARGN name file)
    string(MAKE_C_IDENTIFIER "resource_${name}" symbol)
    string(APPEND blobs ".globl ${symbol}, ${symbol}_end\n${symbol}: .incbin \"${file}\"\n${symbol}_end:\n")
    string(APPEND symbols "extern \"C\" const char ${symbol}[], ${symbol}_end[];\n")
    string(APPEND entries "      {\"${name}\", {${symbol}, Length(${symbol}, ${symbol}_end)}},\n")
    list(APPEND files ${file})
  endwhile()
  set(stem ${CMAKE_CURRENT_BINARY_DIR}/embedded/${function})
  file(CONFIGURE OUTPUT ${stem}.s CONTENT ".section .rodata\n${blobs}.section .note.GNU-stack,\"\",%progbits\n")
  configure_file(${PROJECT_SOURCE_DIR}/cmake/embedded.cpp.in ${stem}.cpp @ONLY)
  # Assembled by hand, because the compiler cache does not see what .incbin reads.
  add_custom_command(OUTPUT ${stem}.o COMMAND ${CMAKE_CXX_COMPILER} -c ${stem}.s -o ${stem}.o DEPENDS ${stem}.s ${files})
  target_sources(${target} PRIVATE ${stem}.cpp ${stem}.o)
endfunction()
