#pragma once

#include <filesystem>
#include <string>

// What differs between systems in finding and loading Tesseract.
namespace menumaker::detect::platform {

// Opens Tesseract's shared library for the life of the process; nothing, and `problem` in
// words, when it cannot be opened.
void *OpenTesseractLibrary(std::string &problem);

// The address of a function the library exports, or nothing. On Linux the libraries it depends
// on are searched too.
void *FunctionOf(void *library, const char *name);

// Tesseract's English data shipped beside the program; empty where Tesseract finds the
// system's own.
std::filesystem::path BundledLanguageData();

// A file name that swallows what is written to it.
const char *NullDevice();

} // namespace menumaker::detect::platform
