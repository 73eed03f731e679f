# The installer's languages: Modern UI's pages in each language of
# data/languages.txt, English first so that it is the one for any other
# Windows language, and the installer's own texts, the catalogues'
# installer- messages (cmake/catalogue.cmake), as LangStrings used as
# $(installer_...). A language without a message has the English text.
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/catalogue.cmake)

# What a message's variable stands for in the script: the define or the
# register that holds it where the script uses the message.
set(LORENZ_INSTALLER_PLACEABLES
  name "\${NAME}" version "\${VERSION}" marker "\${MARKER}" max "\${MAX_FOLDER}"
  folder "$INSTDIR" given "$CommandLineDir" old "$OldDir" to "$KeptDir"
  file "$0" why "$0" switch "$1" installed "$1" drive "$1" length "$2" part "$2"
  other "$3" files "$3" chosen "$5" shortcut "$R2" whom "$R6")

# TEXT, message ID's in one language, as an NSIS string's inside: its
# variables, which cmake/texts.cmake writes as @NAME@, made the script's;
# each must be one of ENGLISH's, its English text, and the installer's.
function(lorenz_installer_text out id text english)
  string(REGEX MATCHALL "@[a-z]+@" used "${text}")
  string(REGEX REPLACE "@[a-z]+@" "" plain "${text}")
  if(plain MATCHES "[$]")
    message(FATAL_ERROR "data/i18n: ${id} has a $ outside a variable, { $name }")
  endif()
  string(REPLACE "\"" "$\\\"" text "${text}")
  string(REPLACE "\n" "$\\r$\\n" text "${text}")
  foreach(placeable IN LISTS used)
    string(REPLACE "@" "" var "${placeable}")
    list(FIND LORENZ_INSTALLER_PLACEABLES ${var} at)
    string(FIND "${english}" "${placeable}" in_english)
    if(at EQUAL -1 OR in_english EQUAL -1)
      message(FATAL_ERROR "data/i18n: ${id} has { $${var} }, which its English text or the installer has not")
    endif()
    math(EXPR at "${at} + 1")
    list(GET LORENZ_INSTALLER_PLACEABLES ${at} value)
    string(REPLACE "${placeable}" "${value}" text "${text}")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# lorenz_installer_languages(OUT): writes OUT, the script's languages, to
# be included after its pages.
function(lorenz_installer_languages out)
  lorenz_load_catalogues(tr)
  set(script "; Made by windows/installer_languages.cmake from data/languages.txt and data/i18n/ (cmake/texts.cmake).\n")
  foreach(language IN LISTS tr_LANGUAGES)
    string(REPLACE "|" ";" fields "${language}")
    list(GET fields 2 nsis)
    string(APPEND script "!insertmacro MUI_LANGUAGE \"${nsis}\"\n")
  endforeach()
  foreach(id IN LISTS tr_en_IDS)
    if(NOT id MATCHES "^installer-")
      continue()
    endif()
    string(REPLACE "-" "_" name "${id}")
    foreach(language IN LISTS tr_LANGUAGES)
      string(REPLACE "|" ";" fields "${language}")
      list(GET fields 0 code)
      list(GET fields 2 nsis)
      lorenz_catalogue_text(tr ${code} ${id} text)
      lorenz_installer_text(text ${id} "${text}" "${tr_en_${id}}")
      string(TOUPPER "${nsis}" upper)
      string(APPEND script "LangString ${name} \${LANG_${upper}} \"${text}\"\n")
    endforeach()
  endforeach()
  # Rewritten only when it changes, so that the installer is not remade.
  file(WRITE ${out}.new "${script}")
  file(COPY_FILE ${out}.new ${out} ONLY_IF_DIFFERENT)
  file(REMOVE ${out}.new)
endfunction()
