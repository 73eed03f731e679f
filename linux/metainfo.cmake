# The software centre's entry (AppStream metainfo) from lorenz.metainfo.xml.in beside it.
# Its id is reverse-DNS, after the contact's domain. Given LORENZ_URL, where
# the project is published with the README's pictures under docs/, it links
# that home page and shows those pictures as screenshots; without it, none.
# Also a script: cmake -DLORENZ_URL=... -DOUT=FILE -P linux/metainfo.cmake
set(LORENZ_APPSTREAM_ID org.example.lorenz)
include(${CMAKE_CURRENT_LIST_DIR}/release_date.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/presets.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/translations.cmake)

# The presets' list: r, then its line, which English takes from
# data/presets.txt and the catalogues translate as preset-<ID>, as the
# page's list does.
function(lorenz_metainfo_presets out)
  lorenz_presets_text(items "<R>|<ID>|<LINE>" "\n")
  string(REPLACE "\n" ";" items "${items}")
  set(text "")
  foreach(item IN LISTS items)
    string(REPLACE "|" ";" item "${item}")
    list(GET item 0 r)
    list(GET item 1 id)
    list(GET item 2 line)
    lorenz_translated(lines preset-${id} "      <li<LANG>>r = ${r}: <TEXT></li>\n"
      LANG "${LORENZ_TR_XML_LANG}" XML ENGLISH "${line}")
    string(APPEND text "${lines}")
  endforeach()
  string(REGEX REPLACE "\n$" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(lorenz_metainfo out url)
  set(web "")
  if(url)
    string(APPEND web "  <url type=\"homepage\">${url}/</url>\n  <screenshots>\n")
    # Each caption is the message metainfo-caption-<file, a dash for a point>.
    foreach(file window r28-edge r99.96)
      string(REPLACE "." "-" id "${file}")
      lorenz_metainfo_element(caption "      " caption metainfo-caption-${id})
      set(type "")
      if(file STREQUAL window)
        set(type " type=\"default\"")
      endif()
      string(APPEND web "    <screenshot${type}>\n${caption}\n"
        "      <image>${url}/docs/${file}.png</image>\n    </screenshot>\n")
    endforeach()
    string(APPEND web "  </screenshots>\n")
  endif()
  set(LORENZ_APPSTREAM_WEB "${web}")
  # Named and summed up as the menu entry is.
  lorenz_metainfo_element(LORENZ_APPSTREAM_NAME "  " name desktop-name)
  lorenz_metainfo_element(LORENZ_APPSTREAM_SUMMARY "  " summary desktop-comment)
  lorenz_metainfo_element(LORENZ_APPSTREAM_ABOUT "    " p metainfo-about)
  lorenz_metainfo_element(LORENZ_APPSTREAM_PLOTTER "    " p metainfo-plotter)
  lorenz_metainfo_presets(LORENZ_APPSTREAM_PRESETS)
  lorenz_metainfo_element(LORENZ_APPSTREAM_TERMINAL "    " p metainfo-terminal)
  # The menu entry's keywords, one element each.
  lorenz_metainfo_element(LORENZ_APPSTREAM_KEYWORDS "    " keyword desktop-keywords SPLIT)
  lorenz_release_date(LORENZ_RELEASE_DATE)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/lorenz.metainfo.xml.in ${out} @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  set(PROJECT_VERSION ${VERSION})
  lorenz_metainfo(${OUT} "${LORENZ_URL}")
endif()
