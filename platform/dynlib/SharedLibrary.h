#pragma once
#include <string>

namespace platform {

// The program binds its libraries by the names it was designed with
// ("Marlune.dll", "Tavo_usb.dll", "tavo_x64.dll"). This maps such a name to
// the file of this platform ("libMarlune.so") in the program's own folder.
std::string SharedLibraryFileName(const std::string& designName);

// Folder of the running executable (no trailing slash).
std::string ExecutableDir();
// Folder of the executable or shared library that holds `address` (a
// function of that module), no trailing slash; "." when it cannot be told.
std::string ModuleDirOf(const void* address);

// dlopen wrapper. Libraries are looked up first in the folder named by the
// environment variable VANTREL_LIB_DIR (tests), then beside the executable,
// then on the loader's path. Returns nullptr when the library is missing.
void* OpenSharedLibrary(const std::string& designName, std::string* error = nullptr);
void* FindSymbol(void* library, const std::string& name);

}  // namespace platform
