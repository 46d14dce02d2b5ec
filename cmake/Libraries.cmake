# The libraries we build on. tools/packages.txt names their Debian packages.

find_package(PkgConfig REQUIRED)
pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
    sdl2 x11 epoxy stb freetype2 harfbuzz openal sndfile sigc++-3.0)

find_package(Boost REQUIRED COMPONENTS locale)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(Threads REQUIRED)
find_package(yaml-cpp REQUIRED)
