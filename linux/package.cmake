# The Debian package: cpack -G DEB in a build configured with
# CMAKE_INSTALL_PREFIX=/usr makes lorenz_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lorenz)
set(CPACK_PACKAGE_VENDOR "the lorenz authors")
set(CPACK_PACKAGE_CONTACT "the lorenz authors <lorenz@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive viewer of the Lorenz attractor")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "lorenz integrates the Lorenz equations for a value of the parameter r"
  "given on the command line or at its prompt, and draws 30000 points of an"
  "orbit as a coloured line in a window, with the axes. The arrow keys turn"
  "the view; R draws a new orbit from a freshly nudged start."
  ""
  "lorenz-numbers prints the Lyapunov exponents, the Kaplan-Yorke dimension"
  "and the fixed points with their stability at an r, in words or as JSON,"
  "and the orbit diagram over a range of r as CSV."
  ""
  "Every pixel is placed by the program's own line plotter, so the same"
  "orbit gives the same picture on every machine.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
if(LORENZ_DEB_ARCH)  # a cross build: the target's, not this machine's
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${LORENZ_DEB_ARCH})
endif()
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
# Installed under DESTDIR with the package's own prefix, so that the menu
# entry names lorenz-start where the package puts it, not where cpack stages it.
set(CPACK_SET_DESTDIR ON)
include(CPack)
