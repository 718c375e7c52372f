# On Windows every program of the build goes into one folder, beside Tesseract's DLL and its
# English data, as in the package: the caption finder loads both from the program's folder.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(MENUMAKER_TESSDATA_SOURCE /usr/share/tesseract-ocr/5/tessdata/eng.traineddata CACHE FILEPATH
    "Tesseract's English data, shipped beside the program on Windows (tesseract-ocr-eng)")
if(MENUMAKER_BUILD_DETECT)
  unset(MENUMAKER_TESSERACT_DLL CACHE) # an older build may hold an older recipe's
  find_file(MENUMAKER_TESSERACT_DLL NAMES libtesseract53.dll PATH_SUFFIXES bin REQUIRED NO_CACHE)
  file(COPY ${MENUMAKER_TESSERACT_DLL} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  file(COPY ${MENUMAKER_TESSDATA_SOURCE} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/tessdata)
endif()
# Qt finds its fonts under its prefix: under Wine, the tests' offscreen platform takes the
# fonts of the Qt it was built with.
if(CMAKE_CROSSCOMPILING AND MENUMAKER_WINDOWS_QT)
  file(WRITE ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/qt.conf "[Paths]\nPrefix=Z:${MENUMAKER_WINDOWS_QT}\n")
endif()
