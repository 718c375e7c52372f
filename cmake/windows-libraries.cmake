# Cross-builds for 64-bit Windows against the static Qt and the Tesseract DLL that
# scripts/windows/windows-libraries.sh keeps in its cache, with Debian's mingw-w64.
if(DEFINED ENV{MENUMAKER_WINDOWS_CACHE} AND NOT "$ENV{MENUMAKER_WINDOWS_CACHE}" STREQUAL "")
  set(menumaker_windows_cache "$ENV{MENUMAKER_WINDOWS_CACHE}")
elseif(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(menumaker_windows_cache "$ENV{XDG_CACHE_HOME}/menumaker/windows")
else()
  set(menumaker_windows_cache "$ENV{HOME}/.cache/menumaker/windows")
endif()
set(MENUMAKER_WINDOWS_QT "${menumaker_windows_cache}/qt-6.4.2" CACHE PATH
    "Qt built for Windows")
# Tesseract's folder is named by the recipe it was built with, as scripts/windows/windows-libraries.sh
# names it: a changed recipe is a new folder.
set(menumaker_tesseract_recipe "")
foreach(part build-tesseract.sh tesseract-random-seed.patch mingw-w64-posix.cmake)
  file(SHA256 "${CMAKE_CURRENT_LIST_DIR}/../scripts/windows/${part}" part_hash)
  string(APPEND menumaker_tesseract_recipe "${part_hash}")
endforeach()
string(SHA256 menumaker_tesseract_recipe "${menumaker_tesseract_recipe}")
string(SUBSTRING "${menumaker_tesseract_recipe}" 0 12 menumaker_tesseract_recipe)
unset(MENUMAKER_WINDOWS_TESSERACT CACHE)
set(MENUMAKER_WINDOWS_TESSERACT "${menumaker_windows_cache}/tesseract-5.3.0-${menumaker_tesseract_recipe}")
if(NOT EXISTS "${MENUMAKER_WINDOWS_QT}/lib/cmake/Qt6/qt.toolchain.cmake")
  message(FATAL_ERROR "No Qt for Windows in ${MENUMAKER_WINDOWS_QT}: "
                      "run scripts/windows/windows-libraries.sh first")
endif()

set(QT_CHAINLOAD_TOOLCHAIN_FILE "${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake")
# Qt's own tools (moc, rcc) are Debian's.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
include("${MENUMAKER_WINDOWS_QT}/lib/cmake/Qt6/qt.toolchain.cmake")
list(APPEND CMAKE_FIND_ROOT_PATH "${MENUMAKER_WINDOWS_TESSERACT}")
