// Vantrel: entry point. The program runs from its own folder, as the
// installed shortcut would start it, so the relative paths of its settings
// ("../conf/config.cnf") resolve.
#include <QApplication>
#include <QMainWindow>
#include <filesystem>

#include "dynlib/SharedLibrary.h"

int main(int argc, char** argv) {
  std::error_code ec;
  std::filesystem::current_path(platform::ExecutableDir(), ec);
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Vantrel");
  window.resize(1024, 768);
  window.show();
  return app.exec();
}
