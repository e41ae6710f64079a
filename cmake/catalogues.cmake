# The message catalogues: po/<lang>.po compiled by msgfmt into the .mo form and linked into
# the game as bytes (desktop and browser read the same compiled catalogues, no file look-up).
# A catalogue whose entries do not match the template, or whose placeholders differ from the
# English, fails the build. `root` is the repository's folder (the fuzz targets are a project
# of their own); `target` the library the catalogues' bytes go into.
set(manja_languages hi gu)
function(manja_link_catalogues target root)
  find_program(MANJA_MSGFMT msgfmt REQUIRED)
  set(manja_mo_files)
  foreach(lang ${manja_languages})
    set(mo ${CMAKE_BINARY_DIR}/locale/${lang}.mo)
    add_custom_command(OUTPUT ${mo}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/locale
      COMMAND ${MANJA_MSGFMT} --check-format --check-domain -o ${mo} ${root}/po/${lang}.po
      DEPENDS ${root}/po/${lang}.po
      COMMENT "Compiling the ${lang} catalogue")
    list(APPEND manja_mo_files ${mo})
  endforeach()
  string(REPLACE ";" "," manja_language_list "${manja_languages}")
  set(manja_catalogue_source ${CMAKE_BINARY_DIR}/generated/catalogue_bytes.cpp)
  add_custom_command(OUTPUT ${manja_catalogue_source}
    COMMAND ${CMAKE_COMMAND} -DOUT=${manja_catalogue_source} -DLANGS=${manja_language_list}
            -DDIR=${CMAKE_BINARY_DIR}/locale -P ${root}/cmake/embed_catalogues.cmake
    DEPENDS ${manja_mo_files} ${root}/cmake/embed_catalogues.cmake
    COMMENT "Linking the catalogues into the game")
  target_sources(${target} PRIVATE ${manja_catalogue_source})
endfunction()
