# The languages that lorenz speaks, read from data/languages.txt, their one
# table, and their catalogues, data/i18n/<code>.ftl.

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

# lorenz_message(CODE ID OUT): sets OUT in the caller to the message ID of
# the language CODE, a message of one line without variables, or English's
# where that language's catalogue lacks it.
function(lorenz_message code id out)
  set(dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../data/i18n)
  foreach(from ${code} en)
    file(READ ${dir}/${from}.ftl text)
    if(NOT CMAKE_SCRIPT_MODE_FILE)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${dir}/${from}.ftl)
    endif()
    if("\n${text}" MATCHES "\n${id} = ([^\n{]+)\n")
      set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "data/i18n/en.ftl has no message ${id} of one line")
endfunction()

# lorenz_json_string(TEXT OUT): TEXT as a JSON string, quoted.
function(lorenz_json_string text out)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()
