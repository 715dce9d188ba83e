# Cross build for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64-posix).
# The posix thread variant is the one GoogleTest builds with. Everything is linked
# statically, so the test programs run under Wine without any DLL beside them.
#
#   cmake -S . -B build-mingw -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#     -DZELVAR_GUI=OFF -DZELVAR_BENCH=OFF
#
# Libraries built for the target outside the mingw root, such as the static Qt that
# scripts/build-windows makes, are found through CMAKE_PREFIX_PATH.

include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64-compilers.cmake)
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# The paths of the build machine are mapped out of what is built in the root
# CMakeLists.txt, as options of their own: a flags string would be cut at a blank in them.

# Test programs (and GoogleTest's test discovery) run under Wine. Debian's `wine` picks
# the 64-bit loader when no 32-bit Wine is installed; wine64 is the loader itself.
find_program(ZELVAR_WINE NAMES wine wine64 PATHS /usr/lib/wine)
if(ZELVAR_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ZELVAR_WINE})
endif()
