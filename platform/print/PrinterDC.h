#pragma once
// Printer device contexts: a context of the device-context layer on a
// named printer's pages (documents and pages through gdi::StartDoc and the
// rest). Coordinates are printer pixels of the printable area at
// kPrintResolution.
#include <string>

#include "gdi/Gdi.h"

namespace print {

constexpr int kPrintResolution = 300;  // dots per inch of every printer context
constexpr int kPortrait = 1;
constexpr int kLandscape = 2;
constexpr int kMonochrome = 1;
constexpr int kColour = 2;

// The settings a printer context is made with; 0 keeps the printer's own.
struct DeviceMode {
  int orientation = 0;  // kPortrait or kLandscape
  int paperCode = 0;    // PaperCodes.h
  int colour = 0;       // kMonochrome or kColour
};

// A context on the named printer; null when no printer bears the name or
// the system cannot print to it. gdi::DeleteDC ends it; a document still
// open then is abandoned, so nothing half-drawn is printed.
gdi::HDC CreatePrinterDC(const std::string& name, const DeviceMode& mode);

}  // namespace print
