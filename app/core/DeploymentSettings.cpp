// Per-installation settings that must not ship with the program: the
// default database password, drawn once when the installation is set up.
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>

#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "core/QVIniAccess.h"
#include "fs/NativePath.h"

namespace {

constexpr const char* kSection = "DEPLOY";
constexpr const char* kPasswordKey = "DB_PASSWORD";
constexpr int kPasswordLetters = 8;

// Uniform lower-case letters from the kernel's random source.
bool RandomLetters(std::string& out, int count) {
  out.clear();
  while (static_cast<int>(out.size()) < count) {
    unsigned char buf[32];
    const ssize_t n = getrandom(buf, sizeof buf, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    for (ssize_t i = 0; i < n && static_cast<int>(out.size()) < count; ++i) {
      if (buf[i] < 234) out += static_cast<char>('a' + buf[i] % 26);  // 234 = 9 * 26: no bias
    }
  }
  return true;
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::string DeploymentSettingsPath() {
  const std::string config = GetConfigPath();
  const std::size_t slash = config.find_last_of("\\/");
  if (config.empty()) return "..\\conf\\deploy.cnf";
  if (slash == std::string::npos) return "deploy.cnf";
  return config.substr(0, slash + 1) + "deploy.cnf";
}

std::string DefaultDatabasePassword() { return GetIniString(DeploymentSettingsPath(), kSection, kPasswordKey); }

bool EnsureDeploymentPassword() {
  const std::string path = platform::NativePath(DeploymentSettingsPath());
  // Created owner-only before anything is written; an existing file is kept.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return errno == EEXIST && !DefaultDatabasePassword().empty();
  std::string password;
  bool ok = RandomLetters(password, kPasswordLetters);
  if (ok) {
    ok = WriteAll(fd, std::string("; Written once at installation. Keep private.\n[") + kSection + "]\n" +
                          kPasswordKey + "=" + password + "\n");
  }
  ok = (::fsync(fd) == 0) && ok;
  ::close(fd);
  if (!ok) ::unlink(path.c_str());  // no half-written secret left behind
  return ok;
}
