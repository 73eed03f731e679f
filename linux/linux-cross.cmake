# Debian's cross compilers for another machine: LORENZ_ARCH names it, one of
# linux/architectures.txt (for instance -DLORENZ_ARCH=arm64).
include(${CMAKE_CURRENT_LIST_DIR}/architectures.cmake)
# try_compile's projects read this file too, and need the name again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LORENZ_ARCH)
if(NOT LORENZ_ARCH)
  message(FATAL_ERROR "linux/linux-cross.cmake needs -DLORENZ_ARCH=<one of linux/architectures.txt>")
endif()
lorenz_architecture(${LORENZ_ARCH} LORENZ)
set(LORENZ_DEB_ARCH ${LORENZ_ARCH})
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${LORENZ_PROCESSOR})
set(CMAKE_C_COMPILER ${LORENZ_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${LORENZ_TRIPLET}-g++)
# Multiarch -dev packages put the target's libraries beside the host's.
set(CMAKE_LIBRARY_ARCHITECTURE ${LORENZ_MULTIARCH})
# pkg-config (through which FindGLUT looks first) reads the target's files.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${LORENZ_MULTIARCH}/pkgconfig:/usr/share/pkgconfig)
# The tests link statically: the emulator needs no target root, and a
# dynamically linked i386 program that forks (a death test) hangs under
# qemu-i386 7.2. A package (-DLORENZ_CROSS_STATIC=OFF) links as Debian's own
# programs do, against the target's multiarch libraries.
if(NOT DEFINED LORENZ_CROSS_STATIC OR LORENZ_CROSS_STATIC)
  set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${LORENZ_QEMU})
