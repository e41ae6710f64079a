# Console scenarios (tests/e2e/*.scn) as CTest tests named PREFIX.<stem>: each runs strictly
# in a fresh save folder, on the program the launcher (the rest of the arguments) starts. A
# first line "# console options: ..." adds options to its run.
function(manja_e2e_tests prefix)
  set(launcher ${ARGN})
  file(GLOB scripts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/*.scn)
  foreach(scn ${scripts})
    get_filename_component(stem ${scn} NAME_WE)
    # Its options are read here: a change to them configures again.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${scn})
    file(STRINGS ${scn} first_line LIMIT_COUNT 1)
    set(options "")
    if(first_line MATCHES "^# console options: (.+)$")
      separate_arguments(options UNIX_COMMAND "${CMAKE_MATCH_1}")
    endif()
    add_test(NAME ${prefix}.${stem}
             COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_DATA_HOME ${launcher} console --strict
                     --seed 7 ${options} --save-dir ${CMAKE_BINARY_DIR}/e2e-saves/${stem}
                     --script ${scn})
    set_tests_properties(${prefix}.${stem} PROPERTIES FIXTURES_REQUIRED ${prefix}_clean
                         TIMEOUT 300)
  endforeach()
  add_test(NAME ${prefix}.clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/e2e-saves)
  set_tests_properties(${prefix}.clean PROPERTIES FIXTURES_SETUP ${prefix}_clean)
endfunction()
