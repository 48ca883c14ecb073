# The third-party libraries. packages.txt names their Debian packages.

find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(system REQUIRED sdl2 glesv2 egl bullet openal freetype2 yaml-0.1 libsodium stb)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

# What all code may use.
add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE fmt::fmt glm::glm)
target_compile_definitions(common_libraries INTERFACE GLM_ENABLE_EXPERIMENTAL GLM_FORCE_CTOR_INIT)

# What only the engine's own sources may use.
add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${system_INCLUDE_DIRS} ${RECAST_INCLUDE_DIR})
target_link_libraries(engine_libraries INTERFACE
    ${system_LINK_LIBRARIES} nlohmann_json::nlohmann_json DetourCrowd DetourTileCache Detour Recast)
