#pragma once
// The main window's two ways into a download: the polling timer's automatic
// download and the receive command. Both show the download management
// dialog modally; the whole chain of download dialogs runs inside the call.
#include "core/VbTypes.h"

// The polling timer's download: true when a download was stored, in which
// case the current user and the chart view's screen state are already set.
// A run-time error of the download is reported as "COMN-C-0001" with
// "Polling Error: " and its text.
Flag RunAutomaticDownload();
// The receive command: shows the dialog only; a run-time error goes on to
// the caller. The main window reads the download-finished flag afterwards.
void RunReceiveCommand();
