/*
 * Hands every printer call to a table of functions in a library loaded on the first call, and
 * answers empty, false or null when that table can't be had.
 */
#include "print/Printers.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>

#include "print/PrintBackend.h"

namespace print {
namespace {

// vt_print_qt from the folder of this library, loaded once; null (no
// printers) when it is missing, which is said once on stderr.
const PrintBackend* Backend() {
  // The static runs the loader once, even with several threads calling; a failed load is kept too
  // and not retried in this process.
  static const PrintBackend* const backend = []() -> const PrintBackend* {
    Dl_info self{};
    std::string path = kPrintBackendLibrary;
    if (dladdr(reinterpret_cast<void*>(&PrinterNames), &self) && self.dli_fname) {
      const std::string own = self.dli_fname;
      const auto slash = own.rfind('/');
      // /opt/app/x.so leads to /opt/app/libvt_print_qt.so; without a slash the bare name goes to
      // dlopen's own search.
      if (slash != std::string::npos) path = own.substr(0, slash + 1) + kPrintBackendLibrary;
    }
    // RTLD_NOW makes unresolved functions fail here, not midway through printing.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    auto* entry = library ? reinterpret_cast<const PrintBackend* (*)()>(dlsym(library, kPrintBackendEntry)) : nullptr;
    if (!entry) {
      std::fprintf(stderr, "printing: cannot load %s (%s); no printer is available\n", path.c_str(), dlerror());
      return nullptr;
    }
    return entry();
  }();
  return backend;
}

}  // namespace

std::vector<std::string> PrinterNames() { return Backend() ? Backend()->printerNames() : std::vector<std::string>{}; }

std::string DefaultPrinterName() { return Backend() ? Backend()->defaultPrinterName() : std::string(); }

bool PrinterExists(const std::string& name) { return Backend() && Backend()->printerExists(name); }

std::vector<Paper> PrinterPapers(const std::string& name) {
  return Backend() ? Backend()->printerPapers(name) : std::vector<Paper>{};
}

// A null result doesn't tell a missing library from a printer that was refused.
gdi::HDC CreatePrinterDC(const std::string& name, const DeviceMode& mode) {
  return Backend() ? Backend()->createPrinterDC(name, mode) : nullptr;
}

}  // namespace print
