# Writes DIR/files.json: what the page downloads before the game starts, with sizes, so its
# loading bar can count bytes whatever the server compresses.
set(list "")
foreach(f manja.wasm fonts/DejaVuSans.ttf fonts/DejaVuSans-Bold.ttf)
  file(SIZE ${DIR}/${f} size)
  string(APPEND list "${sep}{\"name\":\"${f}\",\"size\":${size}}")
  set(sep ",")
endforeach()
file(WRITE ${DIR}/files.json "[${list}]\n")
