# Shared by the Debian cross toolchains: the including file sets
# LORENZ_TRIPLET (the compiler's prefix), LORENZ_MULTIARCH (Debian's library
# folder name), CMAKE_SYSTEM_PROCESSOR and LORENZ_QEMU (the user-mode emulator).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${LORENZ_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${LORENZ_TRIPLET}-g++)
# Multiarch -dev packages put the target's libraries beside the host's.
set(CMAKE_LIBRARY_ARCHITECTURE ${LORENZ_MULTIARCH})
# Static: the emulator needs no target root, and a dynamically linked i386
# program that forks (a death test) hangs under qemu-i386 7.2.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_CROSSCOMPILING_EMULATOR ${LORENZ_QEMU})
