# cmake -DSOURCE_DIR=<root> [-DTABLE=<table>] -P CheckStatics.cmake
# Lists the mutable statics of the headers of engine, framework, kits and game (static data
# members, inline variables and statics inside inline functions; const and constexpr ones do not
# count) and fails on one that the table does not name, and on a table line naming none.
# Table lines: <header path> <name> <reason>.
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR not set")
endif()
if(NOT TABLE)
  set(TABLE ${CMAKE_CURRENT_LIST_DIR}/Statics.txt)
endif()

set(listed)
file(STRINGS ${TABLE} table_lines)
foreach(line IN LISTS table_lines)
  string(STRIP "${line}" line)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  if(NOT line MATCHES "^([^ \t]+)[ \t]+([A-Za-z_][A-Za-z0-9_]*)[ \t]+[^ \t]")
    message(SEND_ERROR "${TABLE}: a line needs a path, a name and a reason: ${line}")
    continue()
  endif()
  list(APPEND listed "${CMAKE_MATCH_1}|${CMAKE_MATCH_2}")
endforeach()

set(found)
set(faults 0)
file(GLOB_RECURSE headers RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/engine/*.h ${SOURCE_DIR}/engine/*.inl ${SOURCE_DIR}/framework/*.h ${SOURCE_DIR}/framework/*.inl
     ${SOURCE_DIR}/kits/*.h ${SOURCE_DIR}/kits/*.inl ${SOURCE_DIR}/game/*.h ${SOURCE_DIR}/game/*.inl)
list(SORT headers)
foreach(header IN LISTS headers)
  file(STRINGS ${SOURCE_DIR}/${header} lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    # Code only: no comment, no string.
    string(REGEX REPLACE "//.*$" "" code "${line}")
    string(REGEX REPLACE "\"([^\"\\\\]|\\\\.)*\"" "\"\"" code "${code}")
    string(STRIP "${code}" code)
    if(NOT code MATCHES "^(static|inline)[ \t]")
      continue()
    endif()
    # The declarator: up to an initialiser, a body or the end.
    string(REGEX REPLACE "[ \t]*(=|\\{|;).*$" "" head "${code}")
    if(head STREQUAL code AND NOT code MATCHES ";[ \t]*$")
      continue()  # a declaration that goes on over lines: a function
    endif()
    string(REGEX REPLACE "[ \t]+" " " head "${head}")
    if(head MATCHES "^(static|inline) ((static|inline) )?(const|constexpr|consteval|constinit const|thread_local const) "
       OR head MATCHES "^static_assert" OR head MATCHES "^(static|inline) ((static|inline) )?(struct|class|enum|using|friend|void) ")
      continue()
    endif()
    # Template arguments go first; what keeps a bracket is a function.
    set(previous "")
    while(NOT previous STREQUAL head)
      set(previous "${head}")
      string(REGEX REPLACE "<[^<>]*>" "" head "${head}")
    endwhile()
    if(head MATCHES "[()]" OR NOT head MATCHES "([A-Za-z_][A-Za-z0-9_]*)(\\[[^]]*\\])?$")
      continue()
    endif()
    set(name ${CMAKE_MATCH_1})
    # A pointer to const is still a mutable static; only a const object is not.
    list(APPEND found "${header}|${name}")
    list(FIND listed "${header}|${name}" at)
    if(at LESS 0)
      message("${header}:${number}: mutable static \"${name}\" is not in the table of statics")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()

foreach(entry IN LISTS listed)
  list(FIND found "${entry}" at)
  if(at LESS 0)
    string(REPLACE "|" " " shown "${entry}")
    message("table of statics: \"${shown}\" names no static any more")
    math(EXPR faults "${faults} + 1")
  endif()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} fault(s) in the statics of the headers")
endif()
list(REMOVE_DUPLICATES found)
list(LENGTH found count)
message("statics: ${count} listed, none unlisted")
