# Cross build for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64-posix).
# The posix thread variant is the one GoogleTest builds with. Everything is linked
# statically, so the test programs run under Wine without any DLL beside them.
#
#   cmake -S . -B build-mingw -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#     -DZELVAR_GUI=OFF -DZELVAR_BENCH=OFF
#
# Libraries built for the target outside the mingw root, such as the static Qt that
# scripts/build-windows makes, are found through CMAKE_PREFIX_PATH.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZELVAR_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZELVAR_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZELVAR_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ZELVAR_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ZELVAR_MINGW_TRIPLET} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# No path of the build machine in what is built: __FILE__ names the sources from the top
# of the checkout, and generated files from the top of the build folder.
set(CMAKE_C_FLAGS_INIT
    "-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=zelvar/ -ffile-prefix-map=${CMAKE_BINARY_DIR}/=zelvar-build/")
set(CMAKE_CXX_FLAGS_INIT "${CMAKE_C_FLAGS_INIT}")

# Test programs (and GoogleTest's test discovery) run under Wine. Debian's `wine` picks
# the 64-bit loader when no 32-bit Wine is installed; wine64 is the loader itself.
find_program(ZELVAR_WINE NAMES wine wine64 PATHS /usr/lib/wine)
if(ZELVAR_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ZELVAR_WINE})
endif()
