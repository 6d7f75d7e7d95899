// Vantrel: entry point. The program runs from its own folder, as the
// installed shortcut would start it, so the relative paths of its settings
// ("../conf/config.cnf") resolve. The main window's load is the start-up;
// closing it is the shutdown.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/FailureReporter.h"
#include "core/TraceLog.h"
#include "dynlib/SharedLibrary.h"
#include "forms/ShownTexts.h"
#include "forms/frmTerminal.h"
#include "gdi/Gdi.h"
#include "widgets/WindowSeams.h"

namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// Why there is no screen to open windows on, or "" when there is one. Without
// this the window system library would end the program with its own abort.
std::string NoDisplayReason() {
  if (IsSet("QT_QPA_PLATFORM") || IsSet("WAYLAND_DISPLAY")) return "";
  if (!IsSet("DISPLAY")) return "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
  // A local X display ":N" listens on its socket; a remote one is tried as is.
  const std::string display = std::getenv("DISPLAY");
  if (display[0] != ':') return "";
  const std::string number = display.substr(1, display.find('.') - 1);
  std::error_code ec;
  if (!std::filesystem::exists("/tmp/.X11-unix/X" + number, ec))
    return "no display: nothing answers on DISPLAY=" + display;
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  if (const std::string reason = NoDisplayReason(); !reason.empty()) {
    std::fprintf(stderr,
                 "Vantrel: %s. Start it in a desktop session (or over ssh -X), or under xvfb-run.\n",
                 reason.c_str());
    return 1;
  }
  std::error_code ec;
  std::filesystem::current_path(platform::ExecutableDir(), ec);
  QApplication app(argc, argv);
  platform::InstallWindowSeams();
  // Failures below the windows are told in the program's message boxes.
  InstallFailureReporter(&BoxFailureReporter());
  // The end-to-end tests read what the windows show (nothing without them).
  StartShownTextsRecord();
  // What the drawing layer tells (a face it could not load) goes to the trace log.
  gdi::SetNoticeWriter([](const std::string& procedure, const std::string& message) {
    WriteTraceLog("1", procedure, message);
  });
  frmTerminal window;
  if (!window.Load()) return 0;
  window.show();
  return app.exec();
}
