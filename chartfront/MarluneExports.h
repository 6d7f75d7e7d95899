#pragma once
// The entry points of the chart front end, exported by name with C linkage.
// Window handles are the program's registered surfaces (gdi/Surface.h);
// paths are zero-terminated 8-bit strings owned by the caller.
#include "ChartCodes.h"
#include "gdi/Gdi.h"

#define MARLUNE_EXPORT extern "C" __attribute__((visibility("default")))

MARLUNE_EXPORT int ChartPrepareSolen(const char* scaleFile);
MARLUNE_EXPORT int Marlune(gdi::HWND wnd, const char* interfaceFile);
MARLUNE_EXPORT int ChartReMakeSolen(gdi::HWND wnd);
MARLUNE_EXPORT int CircadianReMakeSolen(gdi::HWND wnd);
MARLUNE_EXPORT int ChartClickSolen(gdi::HWND wnd, int chartType);
MARLUNE_EXPORT int BalloonSolen(gdi::HWND wnd, int chartType);
MARLUNE_EXPORT int CircadianMakerSolen(int, int, int);
MARLUNE_EXPORT int ReportMakerSolen(int, int, int, int, int, int, int, int, int, int);
MARLUNE_EXPORT int ChartFinishSolen();
MARLUNE_EXPORT int PrintChartSolen(const char* headerFile, const char* interfaceFile, const char* printer,
                                   int paperSize);
MARLUNE_EXPORT int ChartPrinterSolen(const char* headerFile, const char* interfaceFile, const char* printer,
                                     int paperSize);
MARLUNE_EXPORT int HardCopySolen(gdi::HWND wnd, const char* printer, int paperSize);
// A chart of a chart interface file (any served type) or of the
// body-mass-index file, drawn into a bitmap file of the window's client
// size: chart::kOk written, kInterfaceFileNotRead the input cannot be
// opened, kBitmapFileNotWritten the file cannot be created or written.
MARLUNE_EXPORT int CreateGraphBMPSolen(gdi::HWND wnd, const char* interfaceFile, const char* bitmapFile);
MARLUNE_EXPORT int CreateBMIGraphSolen(gdi::HWND wnd, const char* chartFile, const char* bitmapFile);

// Their results are chart::Result codes of ChartCodes.h (chart::kOk,
// kPrintFailed, kInterfaceFileNotRead, kBitmapFileNotWritten,
// kNoDayWithData, kLibraryException), returned as a plain int across the
// C boundary.
