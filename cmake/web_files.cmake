# Writes DIR/files.json: what the page downloads before the game starts (FILES, under DIR,
# separated by commas), with sizes, so its loading bar can count bytes whatever the server
# compresses.
set(list "")
string(REPLACE "," ";" files "${FILES}")
foreach(f ${files})
  file(SIZE ${DIR}/${f} size)
  string(APPEND list "${sep}{\"name\":\"${f}\",\"size\":${size}}")
  set(sep ",")
endforeach()
file(WRITE ${DIR}/files.json "[${list}]\n")
