#pragma once
#include <string>

namespace platform {

// The program names the libraries it binds as its settings do
// ("Marlune.dll", "Tavo_usb.dll", "tavo_x64.dll"). This maps such a name to
// the library file ("libMarlune.so") in the program's own folder.
std::string SharedLibraryFileName(const std::string& designName);

// Folder of the running executable (no trailing slash).
std::string ExecutableDir();
// Folder of the executable or shared library that holds `address` (a
// function of that module), no trailing slash; "." when it cannot be told.
std::string ModuleDirOf(const void* address);

// dlopen wrapper. Libraries are looked up first in the folder named by the
// environment variable VANTREL_LIB_DIR (tests), then beside the executable,
// then, when no folder is named, on the loader's path. Returns nullptr when
// the library is missing.
void* OpenSharedLibrary(const std::string& designName, std::string* error = nullptr);
void* FindSymbol(void* library, const std::string& name);

}  // namespace platform
