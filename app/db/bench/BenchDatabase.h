#pragma once
// A throw-away installed database for the benchmarks (no test support
// library here): temp tree with app/, conf/ and data/mdb/, current folder
// app/, database created and opened as the program opens it.
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "db/DBSetup.h"
#include "db/QVDBAccess.h"

class BenchDatabase {
 public:
  BenchDatabase() {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "vantrel-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
    for (const char* d : {"app", "conf", "data/mdb", "log"}) fs::create_directories(root_ / d);
    fs::copy_file(fs::path(VT_SOURCE_DIR) / "data" / "app" / kSchemaFileName, root_ / "app" / kSchemaFileName);
    previous_ = fs::current_path();
    fs::current_path(root_ / "app");
    std::string error, path, password;
    if (!InstallDefaultDatabase(error)) throw std::runtime_error(error);
    if (QVDB_Open(path, password) != 0) throw std::runtime_error("open failed");
  }
  ~BenchDatabase() {
    QVDB_Close();
    std::filesystem::current_path(previous_);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

 private:
  std::filesystem::path root_, previous_;
};
