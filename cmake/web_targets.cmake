# The browser build's programs and tests (after the modules in CMakeLists.txt).
#   build/web/index.html, manja.js, manja.wasm, fonts/   the page (manja_page)
#   build/web/node/manja.js                              the command line under Node: the
#                                                        console scenarios run on it
set(manja_web_common_links -sALLOW_MEMORY_GROWTH=1 -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2
    -sMAX_WEBGL_VERSION=2 ${MANJA_WEB_JS_FUNCS})

# Under Node the program sees the real file system, takes its arguments and exits with its
# status, like the desktop one.
set_target_properties(manja PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/node)
target_link_libraries(manja PRIVATE manja_web)
target_link_options(manja PRIVATE ${manja_web_common_links} -sNODERAWFS=1 -sENVIRONMENT=node
                    -sEXIT_RUNTIME=1)

# Every console scenario also runs on the Node build, strictly, in a fresh save folder.
find_program(MANJA_NODE node REQUIRED)
set(manja_node ${MANJA_NODE} --no-experimental-fetch)
file(GLOB e2e_scripts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/*.scn)
foreach(scn ${e2e_scripts})
  get_filename_component(stem ${scn} NAME_WE)
  add_test(NAME node.e2e.${stem}
           COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_DATA_HOME ${manja_node}
                   $<TARGET_FILE:manja> console --strict --seed 7
                   --save-dir ${CMAKE_BINARY_DIR}/e2e-saves/${stem} --script ${scn})
  set_tests_properties(node.e2e.${stem} PROPERTIES FIXTURES_REQUIRED node_e2e_clean TIMEOUT 300)
endforeach()
add_test(NAME node.e2e.clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/e2e-saves)
set_tests_properties(node.e2e.clean PROPERTIES FIXTURES_SETUP node_e2e_clean)
