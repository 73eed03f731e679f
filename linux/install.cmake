# What cmake --install puts under the prefix: the program and
# lorenz-numbers, their manual pages
# (with the version and its day in its header) and the changelog, both
# compressed as Debian wants them, the copyright, the menu entry and its
# icons, and the software centre's entry.
include(GNUInstallDirs)
# This folder's files; the icons are shared with the other ports.
set(LORENZ_DATA ${CMAKE_CURRENT_LIST_DIR})
set(LORENZ_ICONS ${PROJECT_SOURCE_DIR}/data/icons)
set(LORENZ_PAGE ${PROJECT_BINARY_DIR}/lorenz.1)
set(LORENZ_NUMBERS_PAGE ${PROJECT_BINARY_DIR}/lorenz-numbers.1)
set(LORENZ_HICOLOR_SIZES 16 22 24 32 48 64 128 192 256 512)

include(${LORENZ_DATA}/release_date.cmake)
lorenz_release_date(LORENZ_RELEASE_DATE)
configure_file(${LORENZ_DATA}/lorenz.1.in ${LORENZ_PAGE} @ONLY)
configure_file(${LORENZ_DATA}/lorenz-numbers.1.in ${LORENZ_NUMBERS_PAGE} @ONLY)
add_custom_command(OUTPUT lorenz.1.gz lorenz-numbers.1.gz changelog.gz
  COMMAND gzip -9nc ${LORENZ_PAGE} > lorenz.1.gz
  COMMAND gzip -9nc ${LORENZ_NUMBERS_PAGE} > lorenz-numbers.1.gz
  COMMAND gzip -9nc ${LORENZ_DATA}/changelog > changelog.gz
  DEPENDS ${LORENZ_PAGE} ${LORENZ_NUMBERS_PAGE} ${LORENZ_DATA}/changelog)
add_custom_target(compressed_docs ALL DEPENDS lorenz.1.gz lorenz-numbers.1.gz changelog.gz)

install(TARGETS lorenz lorenz-numbers RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_BINARY_DIR}/lorenz.1.gz ${PROJECT_BINARY_DIR}/lorenz-numbers.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${LORENZ_DATA}/copyright ${PROJECT_BINARY_DIR}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The menu entry starts lorenz through lorenz-start, a small script that
# keeps its terminal open after a refused r; the entry names it by its
# installed path, which is known only when installing (--prefix, DESTDIR).
set(LORENZ_START_DIR ${CMAKE_INSTALL_LIBEXECDIR}/lorenz)
install(PROGRAMS ${LORENZ_DATA}/lorenz-start DESTINATION ${LORENZ_START_DIR})
# Its texts in every language now, into a template that keeps the path.
include(${LORENZ_DATA}/translations.cmake)
lorenz_desktop_key(LORENZ_DESKTOP_NAME Name desktop-name)
lorenz_desktop_key(LORENZ_DESKTOP_GENERIC_NAME GenericName desktop-generic-name)
lorenz_desktop_key(LORENZ_DESKTOP_COMMENT Comment desktop-comment)
lorenz_desktop_key(LORENZ_DESKTOP_KEYWORDS Keywords desktop-keywords)
set(LORENZ_START @LORENZ_START@)
set(entry_template ${PROJECT_BINARY_DIR}/lorenz.desktop.in)
configure_file(${LORENZ_DATA}/lorenz.desktop.in ${entry_template} @ONLY)
install(CODE "
  set(LORENZ_START \"\${CMAKE_INSTALL_PREFIX}/${LORENZ_START_DIR}/lorenz-start\")
  set(entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/lorenz.desktop\")
  message(STATUS \"Installing: \${entry}\")
  configure_file(\"${entry_template}\" \"\${entry}\" @ONLY)
")
include(${CMAKE_CURRENT_LIST_DIR}/metainfo.cmake)
set(LORENZ_URL "" CACHE STRING "Where the project is published, with the README's pictures under docs/: the software centre's home page link and screenshots (none when empty)")
set(metainfo ${PROJECT_BINARY_DIR}/${LORENZ_APPSTREAM_ID}.metainfo.xml)
lorenz_metainfo(${metainfo} "${LORENZ_URL}")
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The hicolor theme's sizes; desktops scale the nearest for the others.
foreach(size ${LORENZ_HICOLOR_SIZES})
  install(FILES ${LORENZ_ICONS}/lorenz-${size}.png RENAME lorenz.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
