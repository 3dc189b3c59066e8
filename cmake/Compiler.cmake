set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Upgrade bars compare 32-bit floats for equality, and 64-bit Arm fuses multiply-adds unless told not to.
add_compile_options(-ffp-contract=off)

# Table rows leave out the columns that keep their defaults.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports overlaps that are not there in std::string concatenation.
    add_compile_options(-Wno-restrict)
endif()

set(CINDERFRONT_SANITIZERS "" CACHE STRING "Sanitizers to build with, for example address,undefined")
if(CINDERFRONT_SANITIZERS)
    add_compile_options(-fsanitize=${CINDERFRONT_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${CINDERFRONT_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)
