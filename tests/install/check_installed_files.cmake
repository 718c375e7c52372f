# Installs the build into a fresh prefix and checks what a desktop and a software centre read
# there: the program, its desktop entry, its icon and its AppStream metadata, which must pass
# appstreamcli's validation; and the licence, README and copyright file beside them.
#
# cmake -DSOURCE_DIR=... -DBUILD_DIR=... -DPREFIX=... -DAPPSTREAMCLI=...
#       -P check_installed_files.cmake

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                OUTPUT_QUIET RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${installed})")
endif()

set(metainfo share/metainfo/io.github.menumaker.menumaker.metainfo.xml)
foreach(path bin/menumaker share/applications/menumaker.desktop ${metainfo}
        share/icons/hicolor/scalable/apps/menumaker.svg
        share/icons/hicolor/48x48/apps/menumaker.png)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

# The documents as they are in the source, byte for byte.
foreach(pair LICENSE:LICENSE README.md:README.md data/copyright:copyright)
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 installed)
  set(path "${PREFIX}/share/doc/menumaker/${installed}")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "not installed: share/doc/menumaker/${installed}")
  endif()
  file(SHA256 "${SOURCE_DIR}/${source}" expected)
  file(SHA256 "${path}" got)
  if(NOT got STREQUAL expected)
    message(FATAL_ERROR "share/doc/menumaker/${installed} is not ${source}")
  endif()
endforeach()

file(READ "${PREFIX}/${metainfo}" metadata)
if(NOT metadata MATCHES "<launchable type=\"desktop-id\">menumaker.desktop</launchable>")
  message(FATAL_ERROR "${metainfo} names no launchable menumaker.desktop")
endif()

if(NOT APPSTREAMCLI)
  message("SKIPPED: no appstreamcli to validate ${metainfo} (Debian package appstream)")
  return()
endif()
execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net --pedantic "${PREFIX}/${metainfo}"
                OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE valid)
if(NOT valid EQUAL 0)
  message(FATAL_ERROR "appstreamcli finds ${metainfo} invalid:\n${report}")
endif()
