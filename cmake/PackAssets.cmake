# Writes the files of LIST (lines "resource|ext|path") into one pack OUT: a
# first line with the index, [["resource", "ext", offset, size], ...] (offsets
# in bytes after that line), then the files one after another. Text files
# only: the web's scenes and panels (WebModule.pre.js unpacks them).
file(STRINGS "${LIST}" entries)
set(index "")
set(body "")
set(offset 0)
foreach(entry IN LISTS entries)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 resource)
  list(GET parts 1 ext)
  list(GET parts 2 path)
  file(READ "${path}" content)
  string(LENGTH "${content}" size)
  if(index)
    string(APPEND index ",")
  endif()
  string(APPEND index "[\"${resource}\",\"${ext}\",${offset},${size}]")
  string(APPEND body "${content}")
  math(EXPR offset "${offset} + ${size}")
endforeach()
file(WRITE "${OUT}" "[${index}]\n${body}")
