// File, path and process helpers. None of them keeps state except the list
// of programs started here, which WaitForProcess reaps once they end.
#include "core/UtilCommon.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <set>
#include <thread>

#include "fs/NativePath.h"

namespace fs = std::filesystem;

extern char** environ;

namespace {

bool HasWildcard(const std::string& s) { return s.find_first_of("*?") != std::string::npos; }

// Hidden files are the dot files; the existence test does not count them as
// ordinary files.
bool IsOrdinaryVisibleFile(const fs::directory_entry& e) {
  std::error_code ec;
  const std::string name = e.path().filename().string();
  if (name.empty() || name[0] == '.') return false;
  return e.is_regular_file(ec);
}

std::set<pid_t>& StartedChildren() {
  static std::set<pid_t> children;
  return children;
}

}  // namespace

void MakeFolder(std::string& path) {
  if (path.empty()) path = ".";
  if (IsPathExist(path)) return;
  fs::create_directory(platform::NativePath(path));  // one level; throws on failure
}

void CreateFolderPath(const std::string& path, std::string& errorText) {
  try {
    // The scan works on the backslash form; native paths take it too.
    std::string p = path;
    std::replace(p.begin(), p.end(), '/', '\\');
    if (p.empty() || p.back() != '\\') p += '\\';
    std::size_t start = 0;
    if (p.rfind("\\\\", 0) == 0) {
      // Network path: keep exactly two leading backslashes, then skip the
      // server and share names; a share that is not there is left alone.
      std::size_t extra = 2;
      while (extra < p.size() && p[extra] == '\\') ++extra;
      p.erase(2, extra - 2);
      const std::size_t serverEnd = p.find('\\', 2);
      if (serverEnd == std::string::npos) return;
      const std::size_t shareEnd = p.find('\\', serverEnd + 1);
      if (shareEnd == std::string::npos) return;
      if (!IsPathExist(p.substr(0, shareEnd + 1))) return;
      start = shareEnd;
    }
    for (std::size_t pos = p.find('\\', start); pos != std::string::npos; pos = p.find('\\', pos + 1)) {
      const std::string folder = p.substr(0, pos + 1);
      if (IsPathExist(folder)) continue;
      std::error_code ec;
      fs::create_directory(platform::NativePath(folder), ec);
      if (ec) {
        errorText = ec.message();
        return;
      }
    }
  } catch (const std::exception& e) {
    errorText = e.what();
  }
}

Flag IsFileExist(const std::string& path) {
  try {
    if (path.empty()) return kFalse;
    const fs::path native(platform::NativePath(path));
    std::string pattern = native.filename().string();
    if (!HasWildcard(pattern)) {
      if (HasWildcard(native.parent_path().string())) return kFalse;
      return ToFlag(IsOrdinaryVisibleFile(fs::directory_entry(native)));
    }
    if (pattern == "*.*") pattern = "*";  // "*.*" also matches names without a dot
    // Only "*" and "?" are wildcards here: a bracket is an ordinary character.
    for (std::size_t p = pattern.find('['); p != std::string::npos; p = pattern.find('[', p + 3))
      pattern.replace(p, 1, "[[]");
    const fs::path dir = native.has_parent_path() ? native.parent_path() : fs::path(".");
    if (HasWildcard(dir.string())) return kFalse;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
      if (fnmatch(pattern.c_str(), it->path().filename().c_str(), FNM_PERIOD) == 0 &&
          IsOrdinaryVisibleFile(*it))
        return kTrue;
    }
  } catch (...) {
  }
  return kFalse;
}

std::string TrimNullChar(const std::string& text) {
  const std::size_t nul = text.find('\0');
  return nul == std::string::npos ? text : text.substr(0, nul);
}

std::string ReplaceCrLf(const std::string& text, Flag remove) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      out += c;
    } else if (remove == kFalse) {
      out += ' ';  // a CR LF pair gives two blanks, a lone CR or LF one
    }
  }
  return out;
}

Flag IsPathExist(const std::string& path) {
  if (path.empty()) return kFalse;
  std::error_code ec;
  return ToFlag(fs::exists(platform::NativePath(path), ec));
}

void ChangeCurrentDir(const std::string& path) {
  // No drives here: the folder itself becomes current.
  fs::current_path(platform::NativePath(path));
}

std::string MakeTempFileName(const std::string& folder, const std::string& prefix) {
  std::string dir = folder.empty() ? std::string(".") : folder;
  const char sep = dir.find('\\') != std::string::npos ? '\\' : '/';
  if (dir.back() != '\\' && dir.back() != '/') dir += sep;
  // The first three characters of the prefix, a four-digit hex number, ".tmp".
  std::string pre;
  for (std::size_t i = 0, chars = 0; i < prefix.size(); ++i) {
    const auto c = static_cast<unsigned char>(prefix[i]);
    if ((c & 0xC0) != 0x80 && ++chars > 3) break;
    pre += prefix[i];
  }
  static std::mt19937 gen(std::random_device{}());
  const unsigned start = gen() % 0xFFFFu;
  for (unsigned n = 0; n < 0xFFFFu; ++n) {
    const unsigned unique = 1 + (start + n) % 0xFFFFu;  // 1 to FFFF
    char hex[8];
    std::snprintf(hex, sizeof hex, "%X", unique);
    const std::string name = dir + pre + hex + ".tmp";
    const int fd = ::open(platform::NativePath(name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
      ::close(fd);
      return name;
    }
    if (errno != EEXIST) break;  // missing or read-only folder
  }
  return "";
}

std::string GetAbsolutePath(const std::string& path) {
  fs::path abs = fs::absolute(platform::NativePath(path)).lexically_normal();
  std::string s = abs.string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

std::string GetFullPath(const std::string& path) {
  try {
    if (path.empty()) return "";
    const std::string full = GetAbsolutePath(path);
    if (full.size() > 512) return "";  // would not fit the platform's buffer
    return full;
  } catch (...) {
    return "";
  }
}

std::int32_t StartProgram(const std::string& program, const std::vector<std::string>& args) {
  if (program.empty()) return 0;
  const std::string exe = platform::NativePath(program);
  std::vector<std::string> all{exe};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int rc = exe.find('/') == std::string::npos
                     ? posix_spawnp(&pid, exe.c_str(), nullptr, nullptr, argv.data(), environ)
                     : posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), environ);
  if (rc != 0) return 0;
  StartedChildren().insert(pid);
  return static_cast<std::int32_t>(pid);
}

void WaitForProcess(std::int32_t processId, std::int32_t timeoutMs) {
  if (processId <= 0) return;
  const pid_t pid = static_cast<pid_t>(processId);
  const bool ours = StartedChildren().count(pid) != 0;
  const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  if (pidfd >= 0) {
    pollfd p{pidfd, POLLIN, 0};
    int rc;
    do {
      rc = ::poll(&p, 1, timeoutMs < 0 ? -1 : timeoutMs);
    } while (rc < 0 && errno == EINTR);
    ::close(pidfd);
    if (rc <= 0) return;  // timed out
  } else {
    if (errno == ESRCH) {
      if (ours) ::waitpid(pid, nullptr, WNOHANG);
      return;
    }
    // No process descriptors: poll the process instead.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
      if (ours ? ::waitpid(pid, nullptr, WNOHANG) == pid : ::kill(pid, 0) != 0) {
        StartedChildren().erase(pid);
        return;
      }
      if (timeoutMs >= 0 && std::chrono::steady_clock::now() >= deadline) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  if (ours && ::waitpid(pid, nullptr, WNOHANG) == pid) StartedChildren().erase(pid);
}
