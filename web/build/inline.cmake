# Writes the page OUT: the document HTML with its style sheet and its
# script (its modules joined) written into it, so that a first visit asks
# for one file before the picture rather than several (on a phone's network
# each costs a round trip). Each inline part is allowed by its hash in the
# page's own Content-Security-Policy, and the header that a strict host may
# send is written to HEADER with the same hashes. The program's facts (view
# limits, start view) are written into the HTML from its headers.
# cmake -DHTML=... -DCSS=... -DSCRIPT=... -DPROGRAM_WASM=... -DOUT=... -DHEADER=... -P inline.cmake
file(READ ${HTML} page)
file(READ ${CSS} css)
# The program's module goes into the page's script with its start, since a
# page opened from disk may run scripts but not fetch files.
execute_process(COMMAND base64 -w0 ${PROGRAM_WASM} OUTPUT_VARIABLE wasm_base64 COMMAND_ERROR_IS_FATAL ANY)
file(READ ${SCRIPT} js)
string(REPLACE "@LORENZ_WASM@" "${wasm_base64}" js "${js}")

# The head's own script, as the source page has it.
string(REGEX MATCH "<script>([^<]*)</script>" head_script "${page}")
set(head_js "${CMAKE_MATCH_1}")

set(BASE64 "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")

# The base64 of the bytes that the hex digits HEX spell, as CSP writes a hash.
function(hex_to_base64 hex out)
  string(LENGTH "${hex}" n)
  set(text "")
  set(at 0)
  while(at LESS n)
    math(EXPR left "${n} - ${at}")
    if(left GREATER 6)
      set(left 6)
    endif()
    string(SUBSTRING "${hex}" ${at} ${left} group)
    math(EXPR pad "(6 - ${left}) / 2")  # bytes missing from the last group
    string(REPEAT "00" ${pad} zeros)
    string(APPEND group "${zeros}")
    math(EXPR bits "0x${group}" OUTPUT_FORMAT DECIMAL)
    math(EXPR chars "4 - ${pad}")
    foreach(shift 18 12 6 0)
      if(chars GREATER 0)
        math(EXPR i "(${bits} >> ${shift}) & 63")
        string(SUBSTRING "${BASE64}" ${i} 1 c)
        string(APPEND text "${c}")
        math(EXPR chars "${chars} - 1")
      else()
        string(APPEND text "=")
      endif()
    endforeach()
    math(EXPR at "${at} + 6")
  endwhile()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The CSP source that allows an inline part whose text is TEXT.
function(hash_source text out)
  string(SHA256 hex "${text}")
  hex_to_base64(${hex} b64)
  set(${out} "'sha256-${b64}'" PARENT_SCOPE)
endfunction()

# Text that would end the element it is written into early, or put the
# HTML parser in another state within a script.
function(check_part name text)
  string(TOLOWER "${text}" lower)
  foreach(bad "</style" "</script" "<!--")
    string(FIND "${lower}" "${bad}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${name} holds ${bad}: it cannot be written into the page")
    endif()
  endforeach()
endfunction()

function(put tag text)
  string(FIND "${page}" "${tag}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${HTML} has no ${tag}")
  endif()
  string(REPLACE "${tag}" "${text}" page "${page}")
  set(page "${page}" PARENT_SCOPE)
endfunction()

# The program's limits of r and the view, its start view and the length of
# a typed r that it keeps, for the page's help and controls and for its
# script, which checks the address's view before the program runs.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/facts.cmake)
lorenz_facts()
foreach(fact THMAX PHMAX ITH0 IPH0 RLO RHI TOKLEN)
  put("@LORENZ_${fact}@" "${LORENZ_${fact}}")
endforeach()

# The lesson's presets, each a button and its line, from their table.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/presets.cmake)
lorenz_presets_text(items "<li><button type=\"button\" data-r=\"<R>\" aria-pressed=\"false\" aria-describedby=\"preset-<R>\"><R></button>
  <span id=\"preset-<R>\" data-l10n-id=\"preset-<ID>\"><LINE></span></li>" "\n  ")
put("@LORENZ_PRESETS@" "${items}")

# The languages' menu, from their table: each option the language's code,
# its direction and its name in itself; and their catalogues, as text that
# the page's script reads (text of the page, not of its script, which stays
# in ASCII alone).
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/languages.cmake)
lorenz_languages(languages)
set(items "")
set(catalogues "")
foreach(l IN LISTS languages)
  string(REPLACE "|" ";" l "${l}")
  list(GET l 0 code)
  list(GET l 3 dir)
  list(GET l 4 name)
  string(APPEND items "<option value=\"${code}\" lang=\"${code}\" data-dir=\"${dir}\">${name}</option>")
  file(READ ${CMAKE_CURRENT_LIST_DIR}/../../data/i18n/${code}.ftl text)
  string(REGEX REPLACE "(^|\n)#[^\n]*" "" text "${text}")  # comments are for translators
  # the desktops' and the installer's messages are not the page's
  string(REGEX REPLACE "(^|\n)(desktop|metainfo|installer)-[^\n]*" "" text "${text}")
  check_part(${code}.ftl "${text}")
  string(APPEND catalogues "<script type=\"text/x-fluent\" id=\"l10n-${code}\">\n${text}</script>\n")
endforeach()
put("@LORENZ_LANGUAGES@" "${items}")
put("@LORENZ_CATALOGUES@" "${catalogues}")

hash_source("${head_js}" script_hashes)
check_part(page.css "${css}")
put("<link rel=\"stylesheet\" href=\"page.css\">" "<style>\n${css}</style>")
hash_source("\n${css}" style_hash)
check_part(page.js "${js}")
put("<script src=\"page.js\"></script>" "<script>\n${js}</script>")
hash_source("\n${js}" hash)
string(APPEND script_hashes " ${hash}")

# What the page uses and nothing more: its inline parts, WebAssembly, its
# own icons, manifest and worker, and itself in a frame (a comparison).
# Requests to its own site are allowed too: the page makes none, but the
# tools that check a site make theirs in the page (Lighthouse's robots.txt).
set(policy "default-src 'none'; script-src ${script_hashes} 'wasm-unsafe-eval'; style-src ${style_hash}; img-src 'self'; manifest-src 'self'; worker-src 'self'; frame-src 'self'; connect-src 'self'; base-uri 'none'; form-action 'none'")
put("@CONTENT_SECURITY_POLICY@" "${policy}")
file(WRITE ${OUT} "${page}")

# A strict host's header, with what the page needs added to it.
file(WRITE ${HEADER} "Content-Security-Policy: default-src 'self'; script-src 'self' ${script_hashes} 'wasm-unsafe-eval'; style-src 'self' ${style_hash}\n")
