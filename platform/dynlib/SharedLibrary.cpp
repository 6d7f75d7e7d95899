/*
 * Turns a library's settings name into a file name, tries that file in up to three places and
 * looks up symbols in the handle it gets. No state is kept between calls, so each open searches
 * afresh.
 */
#include "dynlib/SharedLibrary.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace platform {

// Drops the folder and a .dll or .so ending in any letter case: "bin\Marlune.DLL" gives
// "libMarlune.so". Other endings stay, so "a.b" gives "liba.b.so".
std::string SharedLibraryFileName(const std::string& designName) {
  std::string base = designName;
  const auto slash = base.find_last_of("/\\");
  if (slash != std::string::npos) base = base.substr(slash + 1);
  const auto dot = base.rfind('.');
  if (dot != std::string::npos) {
    std::string ext = base.substr(dot);
    for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".dll" || ext == ".so") base = base.substr(0, dot);
  }
  return "lib" + base + ".so";
}

std::string ExecutableDir() {
  std::error_code ec;
  auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return ".";
  return p.parent_path().string();
}

std::string ModuleDirOf(const void* address) {
  Dl_info info{};
  if (!dladdr(address, &info) || !info.dli_fname) return ".";
  std::error_code ec;
  // Links are resolved, so the folder is that of the real file and not of a link to it.
  const auto file = std::filesystem::canonical(info.dli_fname, ec);
  return ec ? std::string(".") : file.parent_path().string();
}

void* OpenSharedLibrary(const std::string& designName, std::string* error) {
  const std::string file = SharedLibraryFileName(designName);
  std::string lastError;
  auto tryOpen = [&](const std::string& path) -> void* {
    // RTLD_NOW makes unresolved symbols fail here and not at a later call. RTLD_LOCAL keeps the
    // library's symbols from serving libraries loaded after it.
    void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) {
      const char* e = dlerror();
      lastError = e ? e : "dlopen failed";
    }
    return h;
  };
  const char* dir = std::getenv("VANTREL_LIB_DIR");
  const bool namedDir = dir && *dir;
  if (namedDir) {
    const std::string p = std::string(dir) + "/" + file;
    // Only a file that exists is tried, so an absent one leaves lastError as it was.
    if (std::filesystem::exists(p))
      if (void* h = tryOpen(p)) return h;
  }
  const std::string beside = ExecutableDir() + "/" + file;
  if (std::filesystem::exists(beside))
    if (void* h = tryOpen(beside)) return h;
  // A named folder (tests) is the whole search: the loader would also find
  // a copy already loaded by an earlier test of the same process.
  if (!namedDir)
    if (void* h = tryOpen(file)) return h;
  if (error && lastError.empty()) lastError = file + " not found";
  if (error) *error = lastError;
  return nullptr;
}

void* FindSymbol(void* library, const std::string& name) {
  // A null handle can mean the default search to dlsym, which would find symbols of the whole
  // program.
  if (!library) return nullptr;
  return dlsym(library, name.c_str());
}

}  // namespace platform
