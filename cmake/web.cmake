# The browser build (the `web` preset, Debian's emscripten). Included by CMakeLists.txt in
# place of the desktop's package look-ups: every library comes from build/web-deps (made by
# scripts/web-deps from Debian's sources at pinned versions), the header-only ones through a
# private folder so that no host header under /usr/include is ever seen.
set(MANJA_WEB_DEPS "${CMAKE_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
    "Prefix of the browser build's libraries (scripts/web-deps)")
if(NOT EXISTS "${MANJA_WEB_DEPS}/lib/libSDL2.a" OR NOT EXISTS "${MANJA_WEB_DEPS}/lib/libharfbuzz.a")
  message(FATAL_ERROR "No browser libraries in ${MANJA_WEB_DEPS}: run scripts/web-deps first")
endif()

# The C++ library's gaps (<coroutine>, float <charconv>, renameat2) come first.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/src/backends/web/compat)
include_directories(SYSTEM ${MANJA_WEB_DEPS}/include ${MANJA_WEB_DEPS}/header-only)

# Built for size: with HarfBuzz's shaping in the module, -O3 puts manja.wasm over its 1.5 MB
# gzipped budget (1.59 MB); -Os gives 1.46 MB for a first frame some 20 ms later.
set(CMAKE_C_FLAGS_RELEASE "-Os -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-Os")

# Exceptions are part of the game's error handling (console errors, bad saves).
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# clang 14 takes a routine that starts itself again for endless recursion.
add_compile_options(-Wno-infinite-recursion)

function(manja_web_lib name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()
manja_web_lib(fmt::fmt)
set_target_properties(fmt::fmt PROPERTIES INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY=1)
manja_web_lib(CLI11::CLI11)
manja_web_lib(glm::glm)
manja_web_lib(Threads::Threads)
manja_web_lib(SQLite::SQLite3 ${MANJA_WEB_DEPS}/lib/libsqlite3.a)
set(manja_md_libs ${MANJA_WEB_DEPS}/lib/libmd.a)
# Order matters for static archives: the users before what they use.
set(manja_sdl_libs
    ${MANJA_WEB_DEPS}/lib/libSDL2_ttf.a ${MANJA_WEB_DEPS}/lib/libharfbuzz.a
    ${MANJA_WEB_DEPS}/lib/libfreetype.a
    ${MANJA_WEB_DEPS}/lib/libSDL2.a
    ${MANJA_WEB_DEPS}/lib/libpng16.a ${MANJA_WEB_DEPS}/lib/libz.a)

# emscripten's own JavaScript functions that SDL, built outside emscripten, calls (a file:
# a "$" never survives the trip through the build tool and the shell), and the optimiser's
# parser, which Debian keeps outside node's default path.
file(WRITE ${CMAKE_BINARY_DIR}/web_js_funcs.json [=[["$autoResumeAudioContext","$dynCall"]]=])
set(MANJA_WEB_JS_FUNCS -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web_js_funcs.json)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# Fonts go into the page's file system where the text painter looks for them.
set(MANJA_WEB_FONT_DIR "/usr/share/fonts/truetype/dejavu")
# The scripts' fonts, cut down to the glyphs the catalogues use (fetched when chosen).
set(MANJA_WEB_SCRIPT_FONT_DIR "/usr/share/fonts/truetype/noto")
