# The software centre's entry (AppStream metainfo) from lorenz.metainfo.xml.in beside it.
# Its id is reverse-DNS, after the contact's domain. Given LORENZ_URL, where
# the project is published with the README's pictures under docs/, it links
# that home page and shows those pictures as screenshots; without it, none.
# Also a script: cmake -DLORENZ_URL=... -DOUT=FILE -P linux/metainfo.cmake
set(LORENZ_APPSTREAM_ID org.example.lorenz)
include(${CMAKE_CURRENT_LIST_DIR}/release_date.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/presets.cmake)

function(lorenz_metainfo out url)
  set(web "")
  if(url)
    string(APPEND web "  <url type=\"homepage\">${url}/</url>\n  <screenshots>\n")
    foreach(shot "window|The butterfly at r = 28, at its start view"
        "r28-edge|Both wings side by side, turned with the arrow keys"
        "r99.96|A periodic window: one closed cycle at r = 99.96")
      string(REPLACE "|" ";" shot "${shot}")
      list(GET shot 0 file)
      list(GET shot 1 caption)
      set(type "")
      if(file STREQUAL window)
        set(type " type=\"default\"")
      endif()
      string(APPEND web "    <screenshot${type}>\n      <caption>${caption}</caption>\n"
        "      <image>${url}/docs/${file}.png</image>\n    </screenshot>\n")
    endforeach()
    string(APPEND web "  </screenshots>\n")
  endif()
  set(LORENZ_APPSTREAM_WEB "${web}")
  lorenz_presets_text(items "      <li>r = <R>: <LINE></li>\n" "")
  set(LORENZ_APPSTREAM_PRESETS "    <ul>\n${items}    </ul>\n")
  lorenz_release_date(LORENZ_RELEASE_DATE)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/lorenz.metainfo.xml.in ${out} @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  set(PROJECT_VERSION ${VERSION})
  lorenz_metainfo(${OUT} "${LORENZ_URL}")
endif()
