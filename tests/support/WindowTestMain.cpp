// gtest main for the window tests: a headless QApplication exists for the
// whole run and the window side's seams are installed, as the program does
// at start.
#include <QApplication>
#include <cstdlib>

#include "TestMain.h"
#include "widgets/WindowSeams.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  platform::InstallWindowSeams();
  return vt::test::RunAllTestsWithStateReset(argc, argv);
}
