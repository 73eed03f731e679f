# The catalogues' messages that the desktops and the installer take (ids
# desktop-, metainfo-, installer-) and those that the page's manifest and
# the software centre share with the page (heading, app-, preset-), as the
# Fluent library reads them from data/i18n/<code>.ftl: web/build/texts.mjs
# writes them into cmake/texts.cmake (scripts/texts.sh), or LORENZ_TEXTS
# when given, so that these builds need no node and read no Fluent.
include(${CMAKE_CURRENT_LIST_DIR}/languages.cmake)
if(NOT DEFINED LORENZ_TEXTS)
  set(LORENZ_TEXTS ${CMAKE_CURRENT_LIST_DIR}/texts.cmake)
endif()
include(${LORENZ_TEXTS})

# lorenz_load_catalogues(PREFIX): every language of data/languages.txt, as
# "CODE|LOCALE|NSIS|DIR|NAME" in PREFIX_LANGUAGES, English first, and each
# one's messages as PREFIX_<code>_<id>, their ids in PREFIX_<code>_IDS, in
# the caller's scope. A language without a catalogue has none; it falls
# back to English.
macro(lorenz_load_catalogues prefix)
  lorenz_languages(${prefix}_LANGUAGES)
  if(NOT ${prefix}_LANGUAGES MATCHES "^en\\|")
    message(FATAL_ERROR "data/languages.txt: English, en, must come first, the fallback")
  endif()
  foreach(_lorenz_language IN LISTS ${prefix}_LANGUAGES)
    string(REGEX MATCH "^[^|]+" _lorenz_code "${_lorenz_language}")
    set(${prefix}_${_lorenz_code}_IDS "${LORENZ_TEXT_${_lorenz_code}_IDS}")
    foreach(_lorenz_id IN LISTS LORENZ_TEXT_${_lorenz_code}_IDS)
      set(${prefix}_${_lorenz_code}_${_lorenz_id} "${LORENZ_TEXT_${_lorenz_code}_${_lorenz_id}}")
    endforeach()
  endforeach()
endmacro()

# lorenz_catalogue_text(PREFIX CODE ID OUT): sets OUT in the caller to the
# message ID of CODE's catalogue as lorenz_load_catalogues(PREFIX) read it,
# or English's where that catalogue lacks it.
function(lorenz_catalogue_text prefix code id out)
  if(DEFINED ${prefix}_${code}_${id})
    set(${out} "${${prefix}_${code}_${id}}" PARENT_SCOPE)
  else()
    set(${out} "${${prefix}_en_${id}}" PARENT_SCOPE)
  endif()
endfunction()

# For the tests, one message as the Fluent library reads it, its variables
# as @NAME@; nothing where CODE's catalogue lacks it:
# cmake -DLORENZ_TEXT=CODE:ID -P cmake/catalogue.cmake
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE AND DEFINED LORENZ_TEXT)
  string(REPLACE ":" ";" text "${LORENZ_TEXT}")
  list(GET text 0 code)
  list(GET text 1 id)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${LORENZ_TEXT_${code}_${id}}")
endif()
