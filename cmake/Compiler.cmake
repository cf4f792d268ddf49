# The language, the warnings and the sanitizers.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR
    "GCC ${CMAKE_CXX_COMPILER_VERSION} miscompiles coroutines: a lambda or an aggregate written inside a co_await "
    "expression is destroyed twice. Use the presets, which pick Clang 19, or GCC 13 or later.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Fused multiply-adds round differently, and levels and sounds must come out the same on every machine.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers -ffp-contract=off)

# Clang 19 blames every caller of std::stable_sort for a deprecated call inside libstdc++ 12.
add_compile_options(-Wno-deprecated-declarations)

option(KORVANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer, any report fatal" OFF)
if(KORVANE_SANITIZE)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()
