/*
 * Builds temporary folders for tests and removes them again, with small helpers to read and write
 * files. TempTree fills its folder from the source tree's data and moves the process into app,
 * while TempDir starts empty and leaves the current folder alone. Both keep their files when
 * VT_KEEP_TEMP is set, even to an empty value.
 */
#include "TempTree.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace vt::test {
namespace {

fs::path MakeTemp(const char* prefix, const fs::path& parent = fs::temp_directory_path()) {
  std::string pattern = (parent / (std::string(prefix) + "XXXXXX")).string();
  // mkdtemp() replaces the six X in place, so the pattern itself becomes the new folder's name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  return fs::path(pattern);
}

void CopyTree(const fs::path& from, const fs::path& to) {
  if (!fs::exists(from)) return;
  for (const auto& entry : fs::recursive_directory_iterator(from)) {
    const auto rel = fs::relative(entry.path(), from);
    if (rel.filename() == "CMakeLists.txt") continue;
    const auto target = to / rel;
    if (entry.is_directory()) {
      fs::create_directories(target);
    } else {
      // The iteration order does not matter this way: a file's folder exists before the copy.
      fs::create_directories(target.parent_path());
      fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
    }
  }
}

}  // namespace

fs::path SourceDir() { return fs::path(VT_SOURCE_DIR); }
fs::path StageDir() { return fs::path(VT_STAGE_DIR); }

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteFile(const fs::path& path, const std::string& content) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}

TempTree::TempTree() {
  root_ = MakeTemp("vantrel-tree-");
  CopyTree(SourceDir() / "data", root_);
  for (const char* d : {"app", "conf", "data/mdb", "log", "temp", "help"}) fs::create_directories(root_ / d);
  // The current folder belongs to the whole process, so nested trees must end in reverse order to
  // restore it properly.
  previousCwd_ = fs::current_path();
  fs::current_path(root_ / "app");
}

TempTree::~TempTree() {
  std::error_code ec;
  // Leaves the tree before deleting it; the error codes keep a failure from throwing out of the
  // destructor.
  fs::current_path(previousCwd_, ec);
  if (!std::getenv("VT_KEEP_TEMP")) fs::remove_all(root_, ec);
}

void TempTree::Write(const std::string& relative, const std::string& content) const {
  WriteFile(root_ / relative, content);
}
std::string TempTree::Read(const std::string& relative) const { return ReadFile(root_ / relative); }

TempDir::TempDir() : path_(MakeTemp("vantrel-tmp-")) {}
TempDir::TempDir(const fs::path& parent) : path_(MakeTemp("vantrel-tmp-", parent)) {}
TempDir::~TempDir() {
  std::error_code ec;
  if (!std::getenv("VT_KEEP_TEMP")) fs::remove_all(path_, ec);
}

}  // namespace vt::test
