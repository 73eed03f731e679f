# The languages that lorenz speaks, read from data/languages.txt, their one
# table; their catalogues, data/i18n/<code>.ftl, are the Fluent library's to
# read (cmake/catalogue.cmake).

# lorenz_languages(OUT): sets OUT in the caller to the list of
# "CODE|LOCALE|NSIS|DIR|NAME", in the table's order, English first.
function(lorenz_languages out)
  set(table ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../data/languages.txt)
  file(STRINGS ${table} rows REGEX "^[^#]" ENCODING UTF-8)
  if(NOT CMAKE_SCRIPT_MODE_FILE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  endif()
  set(languages)
  foreach(row IN LISTS rows)
    if(NOT row MATCHES "^([A-Za-z-]+) +([A-Za-z_]+) +([A-Za-z]+) +(ltr|rtl) +([^ ].*)$")
      message(FATAL_ERROR "data/languages.txt: not \"code locale nsis dir name\": ${row}")
    endif()
    list(APPEND languages "${CMAKE_MATCH_1}|${CMAKE_MATCH_2}|${CMAKE_MATCH_3}|${CMAKE_MATCH_4}|${CMAKE_MATCH_5}")
  endforeach()
  set(${out} "${languages}" PARENT_SCOPE)
endfunction()

