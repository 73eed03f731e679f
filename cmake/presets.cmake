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
