# Compiler flags, the linker, the compiler cache and precompiled headers.

option(PUNDO_TESTS "Build the tests and benchmarks" ON)
option(PUNDO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
set(PUNDO_ENGINE_OPTIMISATION "" CACHE STRING "Optimisation flag for the engine alone, such as -O1")
set(PUNDO_GAME_OPTIMISATION "" CACHE STRING "Optimisation flag for the game alone, such as -O1")

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-unused-parameter -Wno-sign-compare)
# The same seed must give the same run in every build.
add_compile_options(-ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # glm's vectors zero themselves, which makes GCC take them for costly to copy.
    add_compile_options(-Wno-range-loop-construct -Wno-class-memaccess)
    # When optimising, GCC 12 reports these falsely inside the standard library.
    add_compile_options(-Wno-maybe-uninitialized -Wno-restrict -Wno-array-bounds -Wno-stringop-overflow
                        -Wno-stringop-overread)
endif()
add_compile_definitions($<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>)

if(PUNDO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # A fixed load address spares the sanitizers' many pointers a relocation each: a quarter of the programs' size.
    add_link_options(-fsanitize=address,undefined -no-pie)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Paths are hashed relative to the checkout, so that several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CCACHE})
endif()

set(commonHeaders
    <algorithm> <array> <cmath> <concepts> <coroutine> <cstdint> <deque> <functional> <limits> <map> <memory>
    <numeric> <optional> <set> <span> <stdexcept> <string> <string_view> <typeindex> <unordered_map>
    <unordered_set> <utility> <variant> <vector> <filesystem>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A compiled header never comes out the same twice, so the cache is given a checksum of its inputs to hash instead.
function(precompile_headers target)
    target_precompile_headers(${target} PRIVATE ${ARGN})
    file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum
         CONTENT "${ARGN} ${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION} ${glm_VERSION} ${GTest_VERSION}\n")
endfunction()
