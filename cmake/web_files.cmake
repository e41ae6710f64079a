# Writes what the page and its service worker need to know of one build (run after it):
#   DIR/files.json  what the page downloads before the game starts (FILES, under DIR, separated
#                   by commas), with sizes, so its loading bar can count bytes whatever the
#                   server compresses
#   DIR/sw.js       the service worker (TEMPLATE) with every file of the build an offline start
#                   needs (SHELL and FILES, kept at install; LAZY, kept when first fetched) and
#                   each one's SHA-256, and the build's name made of them: a new build is a new
#                   worker, whose files replace the old ones whole
cmake_minimum_required(VERSION 3.25)
set(list "")
string(REPLACE "," ";" files "${FILES}")
string(REPLACE "," ";" shell "${SHELL}")
string(REPLACE "," ";" lazy "${LAZY}")
foreach(f ${files})
  file(SIZE ${DIR}/${f} size)
  string(APPEND list "${sep}{\"name\":\"${f}\",\"size\":${size}}")
  set(sep ",")
endforeach()
file(WRITE ${DIR}/files.json "[${list}]\n")

set(entries "")
set(sums "")
set(sep "")
foreach(f files.json ${shell} ${files} ${lazy})
  if(NOT EXISTS ${DIR}/${f})
    message(FATAL_ERROR "web_files: ${DIR}/${f} is missing")
  endif()
  file(SHA256 ${DIR}/${f} sum)
  list(FIND lazy ${f} at)
  if(at GREATER -1)
    set(later ",\"lazy\":true")
  else()
    set(later "")
  endif()
  string(APPEND entries "${sep}{\"name\":\"${f}\",\"sha256\":\"${sum}\"${later}}")
  string(APPEND sums "${f} ${sum}\n")
  set(sep ",")
endforeach()
string(SHA256 build "${sums}")
string(SUBSTRING ${build} 0 16 build)
file(READ ${TEMPLATE} worker)
string(REPLACE "@BUILD@" "${build}" worker "${worker}")
string(REPLACE "@FILES@" "[${entries}]" worker "${worker}")
file(WRITE ${DIR}/sw.js "${worker}")
