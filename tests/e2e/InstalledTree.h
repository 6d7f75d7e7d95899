#pragma once
// What the end-to-end tests share: a copy of the staged tree set up as
// scripts/run sets it up, running a program to its end, queries on the
// tree's database, and environment values for the program under test.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <thread>

#include "ShellCommand.h"
#include "TempTree.h"
#include "TiedProcess.h"
#include "X11Session.h"
#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "db/QVDBAccess.h"

namespace e2e {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Sets a key of a tree's config.cnf wherever it stands.
inline void ConfigureTree(const fs::path& root, const std::string& key, const std::string& value) {
  const fs::path config = root / "conf/config.cnf";
  vt::test::WriteFile(config, std::regex_replace(vt::test::ReadFile(config), std::regex("(^|\n)" + key + "=[^\r\n]*"),
                                                 "$1" + key + "=" + value));
}

// The staged tree's program folder (linked, not copied), its settings,
// pictures and help, with empty data/mdb, log and temp, and trace lines of
// every level.
class StagedCopy {
 public:
  StagedCopy() {
    root_ = dir_.Path();
    const fs::path stage = vt::test::StageDir();
    fs::copy(stage / "app", root_ / "app", fs::copy_options::recursive | fs::copy_options::create_hard_links);
    fs::copy(stage / "conf", root_ / "conf", fs::copy_options::recursive);
    fs::copy(stage / "help", root_ / "help", fs::copy_options::recursive);
    for (const char* d : {"data/mdb", "log", "temp"}) fs::create_directories(root_ / d);
    fs::remove(root_ / "conf/deploy.cnf");
    Configure("LOG_LEVEL", "0");
  }
  const fs::path& Root() const { return root_; }
  fs::path Database() const { return root_ / "data/mdb/ZOLT.mdb"; }
  void Configure(const std::string& key, const std::string& value) const { ConfigureTree(root_, key, value); }
  // The database made by the set-up tool, as scripts/run makes it.
  bool MakeDatabase() const {
    return vt::test::RunShellCommand("cd " + vt::test::ShellQuoted((root_ / "app").string()) + " && ./dbsetup")
               .status == 0;
  }

 private:
  vt::test::TempDir dir_;
  fs::path root_;
};

// Runs a program to its end; its exit status, -1 when it did not end in time.
inline int RunToEnd(pid_t pid, std::chrono::milliseconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < until) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    std::this_thread::sleep_for(50ms);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return -1;
}

// The last line that a query prints on the tree's database, read with the
// sqlcipher shell and the installation's key (handed over in a private
// file, never on a command line).
inline std::string Query(const fs::path& root, const std::string& sql) {
  const std::string deploy = vt::test::ReadFile(root / "conf/deploy.cnf");
  std::smatch key;
  if (!std::regex_search(deploy, key, std::regex("DB_PASSWORD=([a-z]+)"))) return "no key";
  const fs::path script = root / "temp/query.sql";
  vt::test::WriteFile(script, "PRAGMA key='" + key[1].str() + "';\n" + sql + ";\n");
  fs::permissions(script, fs::perms::owner_read | fs::perms::owner_write);
  const auto result =
      vt::test::RunShellCommand("sqlcipher " + vt::test::ShellQuoted((root / "data/mdb/ZOLT.mdb").string()) + " < " +
                                vt::test::ShellQuoted(script.string()));
  fs::remove(script);
  std::string out = result.output;
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out.substr(out.rfind('\n') == std::string::npos ? 0 : out.rfind('\n') + 1);
}

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A private X server for the program under test: its windows drawn there
// (xcb), with a device folder of its own to watch (empty until a test plugs
// a device into it).
class ProgramDisplay : public vt::test::X11Session {
 public:
  ProgramDisplay(int width, int height, vt::test::Desktop desktop = vt::test::Desktop::Bare)
      : X11Session(width, height, desktop),
        display_("DISPLAY", Display()),
        platform_("QT_QPA_PLATFORM", "xcb"),
        devices_("VANTREL_DEVICE_DIR", deviceDir_.Path().string()) {}
  const fs::path& DeviceDir() const { return deviceDir_.Path(); }

 private:
  vt::test::TempDir deviceDir_;
  ScopedEnv display_, platform_, devices_;
};

// Plugs in one of the build's sample devices (stage/samples/<sample>.img)
// played by the device emulator in `deviceDir`; its process, or -1.
inline pid_t PlugSample(const fs::path& deviceDir, const fs::path& log, const std::string& sample) {
  const fs::path stage = vt::test::StageDir();
  return vt::test::StartTiedProcess({(stage / "app/daxomer-emulator").string(), "--dir", deviceDir.string(), "--name",
                                     "sample", "--log", log.string(), "--image",
                                     (stage / "samples" / (sample + ".img")).string()});
}

// Runs `body` on the tree's database, opened through the program's own
// database layer from the tree's program folder as the program opens it;
// false when it could not be opened.
template <typename Body>
bool WithTreeDatabase(const fs::path& root, Body body) {
  const fs::path previous = fs::current_path();
  fs::current_path(root / "app");
  std::string path, password;
  const bool opened = Ini_InitConfigPath() != kFalse && QVDB_Open(path, password) == 0;
  if (opened) body();
  QVDB_Close();
  SetConfigPath("");
  fs::current_path(previous);
  return opened;
}

}  // namespace e2e
