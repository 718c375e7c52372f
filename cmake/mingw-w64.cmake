# Cross-builds for 64-bit Windows with Debian's mingw-w64 (the posix threads variant, which
# std::thread and GoogleTest need) and runs what it builds under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MENUMAKER_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MENUMAKER_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MENUMAKER_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${MENUMAKER_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${MENUMAKER_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libgcc, libstdc++ and winpthread go into the executables, so Wine needs no DLL of them.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Wine keeps its state in a prefix of the build tree's own, stays quiet, and never offers to
# install Mono or Gecko, which would wait for a click.
find_program(MENUMAKER_WINE NAMES wine wine64 REQUIRED)
find_program(MENUMAKER_WINEBOOT NAMES wineboot)
find_program(MENUMAKER_WINESERVER NAMES wineserver REQUIRED)
set(MENUMAKER_WINE_ENVIRONMENT WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix WINEDEBUG=-all
                               WINEDLLOVERRIDES=mscoree,mshtml=)
set(CMAKE_CROSSCOMPILING_EMULATOR env ${MENUMAKER_WINE_ENVIRONMENT} ${MENUMAKER_WINE})
# One server for the whole run, started before the tests so that they neither race to create
# the prefix nor hold the server's pipes (wine-server.sh says why), and stopped after them.
set(wine_server env ${MENUMAKER_WINE_ENVIRONMENT} ${CMAKE_CURRENT_LIST_DIR}/wine-server.sh)
if(MENUMAKER_WINEBOOT)
  set(MENUMAKER_EMULATOR_SETUP ${wine_server} start ${MENUMAKER_WINESERVER} ${MENUMAKER_WINEBOOT}
                               -i)
else()
  set(MENUMAKER_EMULATOR_SETUP ${wine_server} start ${MENUMAKER_WINESERVER} ${MENUMAKER_WINE}
                               wineboot -i)
endif()
set(MENUMAKER_EMULATOR_CLEANUP ${wine_server} stop ${MENUMAKER_WINESERVER})
