/*
 * Shuts the main window down in two steps that share state.closeFlag. TerminalQueryUnload closes
 * the database and records a user's close; TerminalUnload then saves the sort order, stops
 * polling, closes the device and, with the flag set, compacts the database. The connection must be
 * closed before the compaction job works on the file.
 */
#include "mainwin/TerminalShutdown.h"

#include <exception>

#include "chartdata/GraphMakeSolen.h"
#include "core/QVCommon.h"
#include "core/QVIniAccess.h"
#include "core/QVMessageDialog.h"
#include "core/TraceLog.h"
#include "db/QVDBAccess.h"
#include "device/DXCommon.h"
#include "seams/ProgramEnd.h"

namespace {

constexpr const char* kForm = "frmTerminal";

// An exception is traced and goes no further, so a device error cannot keep the later compaction
// from running.
void CloseDevice() {
  try {
    if (DX_OpenUSB() != 0) DX_CloseUSB();
  } catch (const std::exception& e) {
    WriteTraceLog("1", kForm, std::string("device not closed: ") + e.what());
  }
}

void ReleaseChartLibrary() {
  try {
    GraphMakeSolen::ChartFinishSolen();
  } catch (const std::exception& e) {
    WriteTraceLog("1", kForm, std::string("ChartFinishSolen: ") + e.what());
  }
}

}  // namespace

void TerminalQueryUnload(TerminalView& view, TerminalState& state, UnloadMode mode) {
  QVDB_Close();
  view.ClearChartCache();
  // The flag is only ever raised here, so one set earlier survives a close in another mode.
  if (mode == UnloadMode::UserClose) state.closeFlag = true;
}

void TerminalUnload(TerminalView& view, TerminalState& state) {
  WriteTraceLog("0", kForm, "Form_Unload Start");
  Ini_SetSortOrder(GetSortOrder());
  view.EndSubclass();
  view.StopPolling();
  CloseDevice();
  if (!state.closeFlag) return;

  if (Ini_IsCompactDB() != kFalse) {
    ProgressDisplay display;
    display.caption = state.progressTitle;
    display.status = state.progressMessage;
    display.maximum = 100;
    display.start = 0;
    display.cancelVisible = false;
    ProgressJobData job;
    job.kind = kJobCompactDB;
    job.databasePath = Ini_GetDBName();
    if (view.RunProgressDialog(display, job) != JobStatus::Done) {
      MessageDialog("ZTOP-C-0002", "", kFalse);
      platform::EndProgram();
      // Needed should EndProgram return: the chart library is not released after a failed
      // compaction.
      return;
    }
  }
  ReleaseChartLibrary();
}
