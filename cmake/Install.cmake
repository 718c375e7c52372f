# Installation into the usual places (GNUInstallDirs) and a Debian package through CPack:
# the program, a desktop entry so it shows in the desktop's menu, its AppStream metadata, its
# icon, and its documents: the licence, the README and the copyright file Debian packages carry.
include(GNUInstallDirs)

if(TARGET menumaker)
  install(TARGETS menumaker RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/data/menumaker.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  # What software centres show of it (AppStream), tied to the desktop entry.
  install(FILES ${PROJECT_SOURCE_DIR}/data/io.github.menumaker.menumaker.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${PROJECT_SOURCE_DIR}/data/icons/menumaker.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  # The same picture as PNGs, for desktops that read no SVG; made once from the SVG.
  foreach(size 16 24 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/data/icons/png/menumaker-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME menumaker.png)
  endforeach()
  # share/doc/menumaker, the package's name, not the project's (GNUInstallDirs' DOCDIR).
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/README.md
                ${PROJECT_SOURCE_DIR}/data/copyright
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/menumaker)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME menumaker)
set(CPACK_PACKAGE_VENDOR "Menu Maker developers")
set(CPACK_PACKAGE_CONTACT "Menu Maker developers <menumaker@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "builds the menu file of an aircraft selection screen")
set(CPACK_PACKAGE_DESCRIPTION
    "Menu Maker fills in the captions of one side's aircraft selection screen, lets you drag
a rectangle over each caption on a 640 x 480 screenshot, and writes the binary menu file
and a text settings file into the working directory.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY menumaker)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the Qt, C++ and C libraries the program links to. The X11 platform
# plugin and the JPEG and GIF readers come with libqt6gui6; the other platform plugins are
# welcome but not needed.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The caption finder loads Tesseract when it first reads a caption, and reads with its
# English data: no linked library names either.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libtesseract5, tesseract-ocr-eng")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins")
include(CPack)
