# The lesson's presets, read from data/presets.txt, their one table.

# lorenz_presets(OUT): sets OUT in the caller to the list of "R|LINE", in
# the table's order.
function(lorenz_presets out)
  set(table ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../data/presets.txt)
  file(STRINGS ${table} rows REGEX "^[0-9]")
  if(NOT CMAKE_SCRIPT_MODE_FILE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  endif()
  set(presets)
  foreach(row IN LISTS rows)
    if(NOT row MATCHES "^([0-9.]+)\t([^\t|]+)$")
      message(FATAL_ERROR "data/presets.txt: not \"r<TAB>line\": ${row}")
    endif()
    list(APPEND presets "${CMAKE_MATCH_1}|${CMAKE_MATCH_2}")
  endforeach()
  set(${out} "${presets}" PARENT_SCOPE)
endfunction()

# lorenz_presets_text(OUT TEMPLATE SEPARATOR): sets OUT in the caller to
# TEMPLATE once for each preset, its <R>, <LINE> and <ID> (r with a dash
# for the point, the name of its line's message in the catalogues)
# replaced, joined by SEPARATOR.
function(lorenz_presets_text out template separator)
  lorenz_presets(presets)
  set(text "")
  foreach(preset IN LISTS presets)
    string(REPLACE "|" ";" preset "${preset}")
    list(GET preset 0 r)
    list(GET preset 1 line)
    string(REPLACE "<R>" "${r}" item "${template}")
    string(REPLACE "<LINE>" "${line}" item "${item}")
    string(REPLACE "." "-" id "${r}")
    string(REPLACE "<ID>" "${id}" item "${item}")
    if(NOT text STREQUAL "")
      string(APPEND text "${separator}")
    endif()
    string(APPEND text "${item}")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
