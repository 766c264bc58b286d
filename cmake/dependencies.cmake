# Libraries from the system, and our Lua 5.1 (with `continue`) that
# scripts/setup builds into a cache outside the tree.
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)

# Image files: PNG and JPEG through their libraries; DDS, TGA and BMP are read
# by our own code.
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)

# Fonts: TrueType and OpenType faces rasterised by FreeType 2.
find_package(Freetype REQUIRED)

# Window, input and audio through SDL2; drawing through OpenGL 3.3 core,
# whose entry points libepoxy resolves at run time.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
# SDL.h would otherwise pull in every x86 intrinsics header, the largest part
# of any source that includes it; we use no intrinsics.
set_property(TARGET PkgConfig::SDL2 APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS SDL_DISABLE_IMMINTRIN_H)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)

# Sound files: Ogg Vorbis, MP3 and tracker music; the encoder only for the
# tests, which make their sounds in code.
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
pkg_check_modules(MPG123 REQUIRED IMPORTED_TARGET libmpg123)
pkg_check_modules(OPENMPT REQUIRED IMPORTED_TARGET libopenmpt)

# Video: Ogg Theora clips with Vorbis sound for the video kit; the Theora
# encoder only for the clip generator (with VORBISENC for its sound).
pkg_check_modules(THEORADEC REQUIRED IMPORTED_TARGET theoradec vorbis ogg)
pkg_check_modules(THEORAENC REQUIRED IMPORTED_TARGET theoraenc)

if(NOT LUA_PREFIX)
  execute_process(COMMAND ${CMAKE_SOURCE_DIR}/scripts/setup --print-lua-prefix
                  OUTPUT_VARIABLE LUA_PREFIX OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
if(NOT EXISTS ${LUA_PREFIX}/lib/liblua.a)
  message(FATAL_ERROR "Lua not found in ${LUA_PREFIX}: run scripts/setup (or make) first")
endif()
add_library(lua51c STATIC IMPORTED GLOBAL)
set_target_properties(lua51c PROPERTIES
  IMPORTED_LOCATION ${LUA_PREFIX}/lib/liblua.a
  INTERFACE_INCLUDE_DIRECTORIES ${LUA_PREFIX}/include
  INTERFACE_LINK_LIBRARIES "m;dl")
set(LUA_PROGRAM ${LUA_PREFIX}/bin/lua CACHE INTERNAL "")
set(LUAC_PROGRAM ${LUA_PREFIX}/bin/luac CACHE INTERNAL "")
