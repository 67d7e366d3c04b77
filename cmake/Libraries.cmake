find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(Common REQUIRED IMPORTED_TARGET fmt spdlog pugixml libutf8proc)
pkg_check_modules(Devices REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf openal sqlite3 libcurl)
pkg_check_modules(Svg REQUIRED IMPORTED_TARGET librsvg-2.0 cairo)
find_library(BOX2D box2d REQUIRED)

# What every folder may use.
add_library(ink_common INTERFACE)
target_include_directories(ink_common INTERFACE src tools)
target_link_libraries(ink_common INTERFACE PkgConfig::Common Threads::Threads)
# SDL asks for this one; the precompiled header needs all its users to agree.
target_compile_definitions(ink_common INTERFACE _REENTRANT INK_VERSION="${PROJECT_VERSION}")

# What only the platform may use.
add_library(ink_platform_libraries INTERFACE)
target_link_libraries(ink_platform_libraries INTERFACE PkgConfig::Devices ${BOX2D})
