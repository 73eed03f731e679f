# Writes the page OUT: the document HTML with its style sheet and its two
# scripts written into it, so that a first visit asks for one file before
# the picture rather than four (on a phone's network each costs a round
# trip). cmake -DHTML=... -DCSS=... -DPAGE_JS=... -DPROGRAM_JS=... -DOUT=... -P inline.cmake
file(READ ${HTML} page)
file(READ ${CSS} css)
file(READ ${PAGE_JS} page_js)
file(READ ${PROGRAM_JS} program_js)

# Text that would end the element it is written into early, or put the
# HTML parser in another state within a script.
foreach(part css page_js program_js)
  string(TOLOWER "${${part}}" text)
  foreach(bad "</style" "</script" "<!--")
    string(FIND "${text}" "${bad}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${part} holds ${bad}: it cannot be written into the page")
    endif()
  endforeach()
endforeach()

function(put tag text)
  string(FIND "${page}" "${tag}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${HTML} has no ${tag}")
  endif()
  string(REPLACE "${tag}" "${text}" page "${page}")
  set(page "${page}" PARENT_SCOPE)
endfunction()
put("<link rel=\"stylesheet\" href=\"page.css\">" "<style>\n${css}</style>")
put("<script src=\"page.js\"></script>" "<script>\n${page_js}</script>")
put("<script src=\"lorenz.js\"></script>" "<script>\n${program_js}</script>")
file(WRITE ${OUT} "${page}")
