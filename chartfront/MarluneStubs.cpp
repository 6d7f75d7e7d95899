// Bitmap-file entry points: not available in this build. Each logs its call
// as a working one would and answers a failure code, so the program reports
// the failure through its usual path.
#include "GraphLog.h"
#include "MarluneExports.h"

namespace {
const char* Text(const char* s) { return s ? s : ""; }
}  // namespace

int CreateGraphBMPSolen(gdi::HWND, const char* interfaceFile, const char* bitmapFile) {
  writeLog(kGraphLogPath, "CreateGraphBMPSolen input[%s] output[%s]", Text(interfaceFile), Text(bitmapFile));
  writeLog(kGraphLogPath, "CreateGraphBMPSolen not available in this build");
  return chart::kLibraryException;
}

int CreateBMIGraphSolen(gdi::HWND, const char* chartFile, const char* bitmapFile) {
  writeLog(kGraphLogPath, "CreateBMIGraphSolen input[%s] output[%s] not available in this build", Text(chartFile),
           Text(bitmapFile));
  return chart::kLibraryException;
}
