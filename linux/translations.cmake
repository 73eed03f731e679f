# The menu entry's and the software centre's texts in every language of
# data/languages.txt, from the catalogues (cmake/catalogue.cmake): English,
# then each language that has the message, marked with its locale; a
# language without it falls back to English, as desktops do.
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/catalogue.cmake)
lorenz_load_catalogues(LORENZ_TR)

# lorenz_translated(OUT ID TEMPLATE LANG FORMAT [ENGLISH TEXT] [XML|ENTRY] [SPLIT]):
# OUT is TEMPLATE once for English and once for each language that has the
# message ID, its <TEXT> the message's, its <LANG> empty for English, else
# FORMAT with that language's <LOCALE>. ENGLISH gives the English text
# where it lives outside the catalogues; XML escapes the text for XML,
# ENTRY for a desktop entry's value (its backslashes and line breaks);
# SPLIT makes the template once for each item of a text's ;-list.
function(lorenz_translated out id template)
  cmake_parse_arguments(PARSE_ARGV 3 arg "XML;ENTRY;SPLIT" "LANG;ENGLISH" "")
  if(NOT DEFINED arg_ENGLISH)
    if(NOT DEFINED LORENZ_TR_en_${id})
      message(FATAL_ERROR "data/i18n/en.ftl: no message ${id}")
    endif()
    set(arg_ENGLISH "${LORENZ_TR_en_${id}}")
  endif()
  set(text "")
  foreach(language IN LISTS LORENZ_TR_LANGUAGES)
    string(REPLACE "|" ";" fields "${language}")
    list(GET fields 0 code)
    list(GET fields 1 locale)
    if(code STREQUAL "en")
      set(value "${arg_ENGLISH}")
      set(lang "")
    elseif(DEFINED LORENZ_TR_${code}_${id})
      set(value "${LORENZ_TR_${code}_${id}}")
      string(REPLACE "<LOCALE>" "${locale}" lang "${arg_LANG}")
    else()
      continue()
    endif()
    if(arg_XML)
      string(REPLACE "&" "&amp;" value "${value}")
      string(REPLACE "<" "&lt;" value "${value}")
      string(REPLACE ">" "&gt;" value "${value}")
    elseif(arg_ENTRY)
      string(REPLACE "\\" "\\\\" value "${value}")
      string(REPLACE "\n" "\\n" value "${value}")
    endif()
    string(REPLACE "<LANG>" "${lang}" line "${template}")
    if(arg_SPLIT)
      string(REGEX REPLACE ";$" "" items "${value}")
      foreach(item IN LISTS items)
        string(REPLACE "<TEXT>" "${item}" item "${line}")
        string(APPEND text "${item}")
      endforeach()
    else()
      string(REPLACE "<TEXT>" "${value}" line "${line}")
      string(APPEND text "${line}")
    endif()
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# How the metainfo marks a translation.
set(LORENZ_TR_XML_LANG " xml:lang=\"<LOCALE>\"")

# The menu entry's line KEY, with its translations: lorenz_desktop_key(OUT KEY ID).
function(lorenz_desktop_key out key id)
  lorenz_translated(text ${id} "${key}<LANG>=<TEXT>\n" LANG "[<LOCALE>]" ENTRY)
  string(REGEX REPLACE "\n$" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The metainfo's element TAG, INDENT deep, with its translations:
# lorenz_metainfo_element(OUT INDENT TAG ID [ENGLISH TEXT] [SPLIT]); its last
# line without its line break, as the template's placeholder stands alone.
function(lorenz_metainfo_element out indent tag id)
  lorenz_translated(text ${id} "${indent}<${tag}<LANG>><TEXT></${tag}>\n" LANG "${LORENZ_TR_XML_LANG}" XML ${ARGN})
  string(REGEX REPLACE "\n$" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# For the tests, one key with its translations:
# cmake [-DLORENZ_TEXTS=FILE] -DKEY=KEY -DID=ID -P linux/translations.cmake
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  lorenz_desktop_key(text ${KEY} ${ID})
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${text}")
endif()
