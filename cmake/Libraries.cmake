# Every library is a Debian package: see scripts/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)
find_package(box2d REQUIRED)

pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
pkg_check_modules(openal REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(lua REQUIRED IMPORTED_TARGET lua5.4-c++)
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(enet REQUIRED IMPORTED_TARGET libenet)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)

# The programs allocate through jemalloc, which keeps a crowd's many small objects on fewer pages than glibc does, and
# so in the caches: a thousand enemies cost some tenth less a frame. The sanitizers bring an allocator of their own.
if(NOT CINDERFRONT_SANITIZERS)
    pkg_check_modules(jemalloc REQUIRED IMPORTED_TARGET jemalloc)
endif()
