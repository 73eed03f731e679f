# A language's messages for the desktops and the installer, read from its
# catalogue, data/i18n/<code>.ftl: the single-line simple messages, id = text,
# that those builds take (their ids start with desktop-, metainfo- or
# installer-), and those that the page's manifest and the software centre
# share with the page (heading, app-, preset-).

# lorenz_catalogue(CODE PREFIX): sets PREFIX_<id> in the caller to the text of
# each such message of CODE's catalogue, and PREFIX_IDS to their ids. A
# catalogue that is not there has none; its language falls back to English.
function(lorenz_catalogue code prefix)
  set(file ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../data/i18n/${code}.ftl)
  set(ids)
  if(EXISTS ${file})
    if(NOT CMAKE_SCRIPT_MODE_FILE)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    endif()
    file(STRINGS ${file} lines REGEX "^((desktop|metainfo|installer|preset|app)-|heading )" ENCODING UTF-8)
    foreach(line IN LISTS lines)
      if(NOT line MATCHES "^([a-z0-9-]+) = ([^ ].*)$")
        message(FATAL_ERROR "${file}: not a single-line message, id = text: ${line}")
      endif()
      list(APPEND ids ${CMAKE_MATCH_1})
      set(${prefix}_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}" PARENT_SCOPE)
    endforeach()
  endif()
  set(${prefix}_IDS "${ids}" PARENT_SCOPE)
endfunction()

# lorenz_load_catalogues(PREFIX): every language of data/languages.txt, as
# "CODE|LOCALE|NSIS|DIR|NAME" in PREFIX_LANGUAGES, English first, and each
# one's messages as PREFIX_<code>_<id>, in the caller's scope. English must
# have every message that the caller takes.
include(${CMAKE_CURRENT_LIST_DIR}/languages.cmake)
set(LORENZ_CATALOGUES ${CMAKE_CURRENT_LIST_DIR}/../data/i18n)
macro(lorenz_load_catalogues prefix)
  lorenz_languages(${prefix}_LANGUAGES)
  # A catalogue written after the build was configured configures it again.
  if(NOT CMAKE_SCRIPT_MODE_FILE)
    file(GLOB _lorenz_catalogues CONFIGURE_DEPENDS ${LORENZ_CATALOGUES}/*.ftl)
  endif()
  foreach(_lorenz_language IN LISTS ${prefix}_LANGUAGES)
    string(REGEX MATCH "^[^|]+" _lorenz_code "${_lorenz_language}")
    lorenz_catalogue(${_lorenz_code} ${prefix}_${_lorenz_code})
  endforeach()
  if(NOT ${prefix}_LANGUAGES MATCHES "^en\\|")
    message(FATAL_ERROR "data/languages.txt: English, en, must come first, the fallback")
  endif()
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
