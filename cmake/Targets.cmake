# The programs find their content here, relative to bin/, in the build folder and once installed.
set(CINDERFRONT_DATA_DIR ${PROJECT_BINARY_DIR}/share/cinderfront)
file(MAKE_DIRECTORY ${CINDERFRONT_DATA_DIR})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${CINDERFRONT_DATA_DIR}/content SYMBOLIC)

# cinderfront_library(<name> [FOLDER <folder>] [USES <targets>...] [PRIVATE <targets>...])
# One library from every source file in a folder. What it may call is what it names here.
function(cinderfront_library name)
    cmake_parse_arguments(arg "" "FOLDER" "USES;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${arg_FOLDER}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
endfunction()

# cinderfront_program(<name> <sources>...)
# A program that players or servers run, on the allocator that it ships with.
function(cinderfront_program name)
    add_executable(${name} ${ARGN})
    if(TARGET PkgConfig::jemalloc)
        target_link_libraries(${name} PRIVATE PkgConfig::jemalloc)
    endif()
endfunction()

# cinderfront_tests(<folder> USES <targets>...)
# One test program, <folder>_tests, from every source file in a folder of tests/.
function(cinderfront_tests folder)
    cmake_parse_arguments(arg "" "" "USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    string(REPLACE "/" "_" name ${folder}_tests)
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    # Test bodies gain nothing from the optimiser, and they are most of the build's time.
    target_compile_options(${name} PRIVATE -O0)
    target_link_libraries(${name} PRIVATE ${arg_USES} GTest::gmock_main)
    # Emulated, as for another processor, the tests run some fifteen times slower.
    set(timeout 600)
    if(CMAKE_CROSSCOMPILING_EMULATOR)
        set(timeout 1800)
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES PROPERTIES TIMEOUT ${timeout})
endfunction()
