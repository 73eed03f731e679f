# Shared by the Debian cross toolchains: the including file sets
# LORENZ_TRIPLET (the compiler's prefix), LORENZ_MULTIARCH (Debian's library
# folder name), CMAKE_SYSTEM_PROCESSOR, LORENZ_QEMU (the user-mode emulator)
# and LORENZ_DEB_ARCH (Debian's name of the architecture).
set(CMAKE_SYSTEM_NAME Linux)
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
