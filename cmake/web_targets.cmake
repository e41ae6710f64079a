# The browser build's programs and tests (after the modules in CMakeLists.txt).
#   build/web/index.html, manja.js, manja.wasm, fonts/,   the page (manja_page) and its offline
#     manifest.webmanifest, icons/, sw.js, files.json      copy, the installed app
#   build/web/node/manja.js                              the command line under Node: the
#                                                        console scenarios run on it
set(manja_web_common_links -sALLOW_MEMORY_GROWTH=1 -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2
    -sMAX_WEBGL_VERSION=2 ${MANJA_WEB_JS_FUNCS})

# Under Node a program sees the real file system, takes its arguments and exits with its
# status, like a desktop one.
function(manja_node_program target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/node)
  target_link_options(${target} PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1)
endfunction()
manja_node_program(manja)
target_link_options(manja PRIVATE ${manja_web_common_links})

# Every console scenario also runs on the Node build.
find_program(MANJA_NODE node REQUIRED)
set(manja_node ${MANJA_NODE} --no-experimental-fetch)
manja_e2e_tests(node.e2e ${manja_node} $<TARGET_FILE:manja>)

# The page: the game for the browser and what it loads. files.json lists what the page
# downloads, with sizes, for its loading bar.
# The page draws itself: the command line's front end (play, console --render) is none.
add_executable(manja_page src/app/web/browser_main.cpp src/app/front_end_none.cpp)
target_include_directories(manja_page PRIVATE ${manja_everything})
target_link_libraries(manja_page PRIVATE manja_app manja_sdl manja_web)
set_target_properties(manja_page PROPERTIES OUTPUT_NAME manja RUNTIME_OUTPUT_DIRECTORY
                                            ${CMAKE_BINARY_DIR})
target_link_options(manja_page PRIVATE ${manja_web_common_links} -sENVIRONMENT=web
  -lidbfs.js -sFORCE_FILESYSTEM=1 -sEXPORTED_FUNCTIONS=@${CMAKE_BINARY_DIR}/web_exports.json
  -sEXPORTED_RUNTIME_METHODS=@${CMAKE_BINARY_DIR}/web_runtime.json)
file(WRITE ${CMAKE_BINARY_DIR}/web_exports.json [=[["_main","_manja_query","_malloc","_free"]]=])
file(WRITE ${CMAKE_BINARY_DIR}/web_runtime.json [=[["ccall","cwrap","FS","UTF8ToString"]]=])
set(manja_page_src ${CMAKE_SOURCE_DIR}/src/backends/web/page)
set(manja_font_names DejaVuSans.ttf DejaVuSans-Bold.ttf)
list(TRANSFORM manja_font_names PREPEND ${MANJA_WEB_FONT_DIR}/ OUTPUT_VARIABLE manja_font_sources)
list(TRANSFORM manja_font_names PREPEND ${CMAKE_BINARY_DIR}/fonts/ OUTPUT_VARIABLE manja_fonts)
list(TRANSFORM manja_font_names PREPEND fonts/ OUTPUT_VARIABLE manja_downloads)
list(PREPEND manja_downloads manja.wasm)
string(REPLACE ";" "," manja_downloads "${manja_downloads}")
add_custom_command(OUTPUT ${manja_fonts}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy ${manja_font_sources} ${CMAKE_BINARY_DIR}/fonts/
  DEPENDS ${manja_font_sources})
# Each script's fonts, subset to the glyphs its catalogue and the language names use (with
# every layout feature, which shaping needs), are not among the first download: the page
# fetches them when the language is first chosen.
find_program(MANJA_PYFTSUBSET pyftsubset REQUIRED)
set(manja_script_fonts)
foreach(pair "hi;NotoSansDevanagari" "gu;NotoSansGujarati")
  list(GET pair 0 lang)
  list(GET pair 1 family)
  set(text ${CMAKE_BINARY_DIR}/font-text/${lang}.txt)
  add_custom_command(OUTPUT ${text}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/font-text
            ${CMAKE_BINARY_DIR}/fonts
    COMMAND ${CMAKE_COMMAND} -E cat ${CMAKE_SOURCE_DIR}/po/${lang}.po
            ${CMAKE_SOURCE_DIR}/src/scenes/languages.cpp > ${text}
    DEPENDS ${CMAKE_SOURCE_DIR}/po/${lang}.po ${CMAKE_SOURCE_DIR}/src/scenes/languages.cpp)
  foreach(weight Regular Bold)
    set(font ${CMAKE_BINARY_DIR}/fonts/${family}-${weight}.ttf)
    add_custom_command(OUTPUT ${font}
      COMMAND ${MANJA_PYFTSUBSET} ${MANJA_WEB_SCRIPT_FONT_DIR}/${family}-${weight}.ttf
              --text-file=${text} --layout-features=* --output-file=${font}
      DEPENDS ${text} ${MANJA_WEB_SCRIPT_FONT_DIR}/${family}-${weight}.ttf)
    list(APPEND manja_script_fonts ${font})
  endforeach()
endforeach()

# The page itself and the installed app's manifest, as they are.
set(manja_page_copies index.html manifest.webmanifest)
foreach(f ${manja_page_copies})
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${f}
    COMMAND ${CMAKE_COMMAND} -E copy ${manja_page_src}/${f} ${CMAKE_BINARY_DIR}/${f}
    DEPENDS ${manja_page_src}/${f})
endforeach()
# The installed app's icons, drawn by the game's own icon code at build time (under Node).
add_executable(app_icons src/app/web/app_icons.cpp)
target_include_directories(app_icons PRIVATE ${manja_everything})
target_link_libraries(app_icons PRIVATE manja_assets manja_sdl)
manja_node_program(app_icons)
set(manja_icons icons/icon-192.png icons/icon-512.png icons/icon-maskable-512.png)
list(TRANSFORM manja_icons PREPEND ${CMAKE_BINARY_DIR}/ OUTPUT_VARIABLE manja_icon_files)
add_custom_command(OUTPUT ${manja_icon_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons
  COMMAND ${manja_node} $<TARGET_FILE:app_icons> ${CMAKE_BINARY_DIR}/icons
  DEPENDS app_icons)
# Files of the build fetched only when needed (a language's font); the service worker keeps
# them once fetched.
set(MANJA_WEB_LAZY_FILES "" CACHE INTERNAL "")
foreach(font ${manja_script_fonts})
  file(RELATIVE_PATH rel ${CMAKE_BINARY_DIR} ${font})
  list(APPEND MANJA_WEB_LAZY_FILES ${rel})
endforeach()
set(manja_shell index.html manja.js manifest.webmanifest ${manja_icons})
string(REPLACE ";" "," manja_shell "${manja_shell}")
string(REPLACE ";" "," manja_lazy "${MANJA_WEB_LAZY_FILES}")
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/files.json ${CMAKE_BINARY_DIR}/sw.js
  COMMAND ${CMAKE_COMMAND} -DDIR=${CMAKE_BINARY_DIR} -DFILES=${manja_downloads}
          -DSHELL=${manja_shell} -DLAZY=${manja_lazy} -DTEMPLATE=${manja_page_src}/sw.js
          -P ${CMAKE_SOURCE_DIR}/cmake/web_files.cmake
  DEPENDS manja_page ${manja_fonts} ${manja_script_fonts} ${manja_icon_files} ${CMAKE_BINARY_DIR}/index.html
          ${CMAKE_BINARY_DIR}/manifest.webmanifest ${manja_page_src}/sw.js
          ${CMAKE_SOURCE_DIR}/cmake/web_files.cmake)
add_custom_target(manja_page_files ALL
  DEPENDS ${CMAKE_BINARY_DIR}/index.html ${CMAKE_BINARY_DIR}/files.json ${manja_fonts}
          ${manja_script_fonts})

# The page in headless Chromium (tests/web, puppeteer-core from build/web-node).
foreach(name page touch saves offline)
  add_test(NAME browser.${name} COMMAND ${MANJA_NODE} --test ${CMAKE_SOURCE_DIR}/tests/web/${name}.test.mjs)
  set_tests_properties(browser.${name} PROPERTIES TIMEOUT 300 ENVIRONMENT
    "MANJA_WEB_DIR=${CMAKE_BINARY_DIR};MANJA_WEB_NODE=${CMAKE_SOURCE_DIR}/build/web-node")
endforeach()
# The offline app's run stops its server, starts without it and serves a new build: beside the
# other browsers it has lost its own browser midway under load, so it runs alone.
set_tests_properties(browser.offline PROPERTIES RUN_SERIAL TRUE)

# The browser build's budgets (download size, first frame, frame rate, heap) on the real page.
add_test(NAME browser.budgets COMMAND ${MANJA_NODE} ${CMAKE_SOURCE_DIR}/bench/web_budgets.mjs)
set_tests_properties(browser.budgets PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE ENVIRONMENT
  "MANJA_WEB_DIR=${CMAKE_BINARY_DIR};MANJA_WEB_NODE=${CMAKE_SOURCE_DIR}/build/web-node")

# The page in the player's language: the locale's choice, the fonts fetched on choice.
add_test(NAME browser.languages
         COMMAND ${MANJA_NODE} --test ${CMAKE_SOURCE_DIR}/tests/web/languages.test.mjs)
set_tests_properties(browser.languages PROPERTIES TIMEOUT 300 ENVIRONMENT
  "MANJA_WEB_DIR=${CMAKE_BINARY_DIR};MANJA_WEB_NODE=${CMAKE_SOURCE_DIR}/build/web-node")

# GoogleTest for the checks below, from Debian's source copy (libgtest-dev), built only with
# them: the page (`./manja web` builds the manja_page_files target) never needs it. Compiled
# with the game's exception model and without the game's warning flags.
get_directory_property(manja_options COMPILE_OPTIONS)
set_directory_properties(PROPERTIES COMPILE_OPTIONS -fwasm-exceptions)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "${manja_options}")

# The browser build's own C++ library gaps, under Node: the same table the desktop runs.
add_executable(web_compat_tests ${CMAKE_SOURCE_DIR}/tests/web/charconv_test.cpp)
target_link_libraries(web_compat_tests PRIVATE GTest::gtest_main GTest::gtest)
manja_node_program(web_compat_tests)
add_test(NAME node.compat COMMAND ${manja_node} $<TARGET_FILE:web_compat_tests>)
