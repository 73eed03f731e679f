# A refusal in a console of its own (a double-click) waits for Enter.
target_sources(lorenz PRIVATE ${CMAKE_CURRENT_LIST_DIR}/console_win.cpp)
target_link_options(lorenz PRIVATE -Wl,--wrap=exit)

# The Windows exe's resources: the program's icon (the butterfly at the
# sizes Windows asks for, 16 to 256 px, packed by icotool from data/icons/),
# its application manifest (DPI awareness, supported Windows versions) and its version
# information; and the NSIS installer, made by the target installer.
set(LORENZ_PUBLISHER "the lorenz authors")
set(LORENZ_DESCRIPTION "Interactive viewer of the Lorenz attractor")
set(LORENZ_ICO ${PROJECT_BINARY_DIR}/lorenz.ico)
set(icons)
foreach(size 16 20 24 32 40 48 64)
  list(APPEND icons ${PROJECT_SOURCE_DIR}/data/icons/lorenz-${size}.png)
endforeach()
set(icon_256 ${PROJECT_SOURCE_DIR}/data/icons/lorenz-256.png)
enable_language(RC)
find_program(ICOTOOL icotool REQUIRED)
# The small sizes as 32-bit bitmaps with their alpha, which every Windows reads; 256 px as the PNG
# that Windows reads at that size, a quarter of a bitmap's bytes.
add_custom_command(OUTPUT ${LORENZ_ICO}
  COMMAND ${ICOTOOL} -c -o ${LORENZ_ICO} ${icons} --raw=${icon_256}
  DEPENDS ${icons} ${icon_256})
set(LORENZ_MANIFEST ${PROJECT_BINARY_DIR}/lorenz.manifest)
configure_file(${CMAKE_CURRENT_LIST_DIR}/lorenz.manifest.in ${LORENZ_MANIFEST} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/lorenz.rc.in ${PROJECT_BINARY_DIR}/lorenz.rc @ONLY)
set_source_files_properties(${PROJECT_BINARY_DIR}/lorenz.rc PROPERTIES OBJECT_DEPENDS "${LORENZ_ICO};${LORENZ_MANIFEST}")
target_sources(lorenz PRIVATE ${PROJECT_BINARY_DIR}/lorenz.rc)

# lorenz-VERSION-win64-setup.exe: a 64-bit installer for the current user or
# all users, lorenz-numbers.exe beside lorenz.exe, with a Start-menu shortcut (through lorenz-start.cmd, beside this file,
# which keeps the console open after a refused r), an entry in Apps &
# features and an uninstaller.
# The zip's folder: the program and lorenz-numbers, a short readme for Windows users and the
# licence as text files, which Windows opens with a double-click; the
# installer has the same.
# The readme takes r's limits and the refusal from the program's header.
set(LORENZ_WINDOWS_README README.txt)
set(LORENZ_WINDOWS_LICENSE LICENSE.txt)
set(LORENZ_ZIP_DIR ${PROJECT_BINARY_DIR}/zip)
set(readme ${PROJECT_BINARY_DIR}/${LORENZ_WINDOWS_README})
configure_file(${CMAKE_CURRENT_LIST_DIR}/README.txt.in ${readme} @ONLY)
add_custom_command(OUTPUT ${LORENZ_ZIP_DIR}/${LORENZ_WINDOWS_README} ${LORENZ_ZIP_DIR}/${LORENZ_WINDOWS_LICENSE} ${LORENZ_ZIP_DIR}/lorenz.exe
    ${LORENZ_ZIP_DIR}/lorenz-numbers.exe
  COMMAND ${CMAKE_COMMAND} -E make_directory ${LORENZ_ZIP_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${readme} ${LORENZ_ZIP_DIR}/${LORENZ_WINDOWS_README}
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${LORENZ_ZIP_DIR}/${LORENZ_WINDOWS_LICENSE}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:lorenz> ${LORENZ_ZIP_DIR}/lorenz.exe
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:lorenz-numbers> ${LORENZ_ZIP_DIR}/lorenz-numbers.exe
  DEPENDS lorenz lorenz-numbers ${readme} ${PROJECT_SOURCE_DIR}/LICENSE)
add_custom_target(zip_folder DEPENDS ${LORENZ_ZIP_DIR}/${LORENZ_WINDOWS_README})

find_program(MAKENSIS makensis REQUIRED)
set(LORENZ_SETUP lorenz-${PROJECT_VERSION}-win64-setup.exe)
set(LORENZ_WINDOWS_DIR ${CMAKE_CURRENT_LIST_DIR})
include(${CMAKE_CURRENT_LIST_DIR}/installer_languages.cmake)
set(LORENZ_INSTALLER_LANGUAGES ${PROJECT_BINARY_DIR}/installer_languages.nsh)
lorenz_installer_languages(${LORENZ_INSTALLER_LANGUAGES})
configure_file(${CMAKE_CURRENT_LIST_DIR}/installer.nsi.in ${PROJECT_BINARY_DIR}/installer.nsi @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${LORENZ_SETUP}
  COMMAND ${MAKENSIS} -V2 -NOCD ${PROJECT_BINARY_DIR}/installer.nsi
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  DEPENDS lorenz ${LORENZ_ZIP_DIR}/lorenz-numbers.exe ${PROJECT_BINARY_DIR}/installer.nsi ${LORENZ_INSTALLER_LANGUAGES} ${LORENZ_ICO} ${LORENZ_ZIP_DIR}/${LORENZ_WINDOWS_README} ${LORENZ_ZIP_DIR}/${LORENZ_WINDOWS_LICENSE}
    ${CMAKE_CURRENT_LIST_DIR}/lorenz-start.cmd)
add_custom_target(installer DEPENDS ${PROJECT_BINARY_DIR}/${LORENZ_SETUP})
# The same installer as an earlier version, LORENZ_EARLIER_VERSION, for
# the tests of an upgrade; in a folder of its own, out of any release.
set(LORENZ_EARLIER_SETUP ${PROJECT_BINARY_DIR}/earlier/lorenz-${LORENZ_EARLIER_VERSION}-win64-setup.exe)
add_custom_command(OUTPUT ${LORENZ_EARLIER_SETUP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/earlier
  COMMAND ${MAKENSIS} -V2 -NOCD -DVERSION=${LORENZ_EARLIER_VERSION} -DOUTFILE=${LORENZ_EARLIER_SETUP} ${PROJECT_BINARY_DIR}/installer.nsi
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  DEPENDS ${PROJECT_BINARY_DIR}/${LORENZ_SETUP})
add_custom_target(installer_earlier DEPENDS ${LORENZ_EARLIER_SETUP})
