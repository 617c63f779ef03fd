# How everything in the project is compiled and linked, and where it goes.

include(CheckLinkerFlag)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The build tree is laid out like an installation, so that programs find the resources in the same way in both.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# Records are filled by designated initialisers that name only what differs from the default.
add_compile_options(-Wall -Wextra -Wshadow -Wno-missing-field-initializers)

# When it optimises, g++ 12 takes the unused room of Abseil's inlined vectors for uninitialised reads.
add_compile_options($<$<AND:$<CXX_COMPILER_ID:GNU>,$<CONFIG:Release>>:-Wno-maybe-uninitialized>)

# Without contraction the same input gives the same ids on every processor and under every preset.
add_compile_options(-ffp-contract=off)
add_compile_options(-fPIC -fno-semantic-interposition -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)

if(KYT_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

if(KYT_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
    # clang takes offence at what libstdc++ 12 uses inside std::stable_sort.
    add_compile_options(-Wno-deprecated-declarations)
endif()

find_program(KYT_CCACHE ccache)
if(KYT_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=include_file_ctime,include_file_mtime,pch_defines,time_macros ${KYT_CCACHE}
    )
endif()

check_linker_flag(CXX -fuse-ld=mold KYT_HAS_MOLD)
if(KYT_HAS_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# kyt_precompile(TARGET [HEADER...]): precompiles the headers of other projects that nearly every source includes,
# which takes more than half of the time off a build.
function(kyt_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <any> <atomic> <cmath> <filesystem> <functional> <map> <memory> <numeric> <optional> <ranges>
        <set> <span> <sstream> <string> <unordered_map> <vector>
        <absl/container/btree_map.h> <absl/container/flat_hash_map.h> <absl/container/flat_hash_set.h>
        <absl/container/inlined_vector.h> <unicode/unistr.h> ${ARGN}
    )
endfunction()
