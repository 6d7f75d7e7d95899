// gtest main for every widget-free test executable: a headless
// QGuiApplication exists for the whole run, so QPainter, fonts and the
// screen work in any test; no Qt Widgets is loaded.
#include "TestMain.h"

#include <QGuiApplication>
#include <cstdlib>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  return vt::test::RunAllTestsWithStateReset(argc, argv);
}
