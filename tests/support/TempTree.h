#pragma once
#include <filesystem>
#include <string>

namespace vt::test {

// A fresh installed tree in a temporary folder: the shipped data files
// (conf/, app/ resources, help/) copied from the source tree, with empty
// data/mdb/, log/ and temp/. The current folder becomes <root>/app for the
// lifetime of the object (the program runs from its own folder), and is
// restored afterwards.
class TempTree {
 public:
  TempTree();
  ~TempTree();
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path App() const { return root_ / "app"; }
  std::filesystem::path Conf() const { return root_ / "conf"; }
  std::filesystem::path ConfigFile() const { return root_ / "conf" / "config.cnf"; }

  // Writes a file (creating folders) relative to the root.
  void Write(const std::string& relative, const std::string& content) const;
  std::string Read(const std::string& relative) const;

 private:
  std::filesystem::path root_;
  std::filesystem::path previousCwd_;
};

// An empty temporary folder, removed on destruction: in the system's
// temporary folder, or in `parent`.
class TempDir {
 public:
  TempDir();
  explicit TempDir(const std::filesystem::path& parent);
  ~TempDir();
  const std::filesystem::path& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

std::filesystem::path SourceDir();
std::filesystem::path StageDir();
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& content);

}  // namespace vt::test
