// Unloading the library while a read runs: the unload closes the device and
// joins the worker before the library's code goes away, so nothing runs in
// unmapped code and nothing writes the caller's buffer afterwards.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "EmulatorProcess.h"
#include "Tavo_usb.h"

using namespace vt::test;

namespace {

// Exit codes of the child that loads, reads and unloads.
enum Step { kUnloadedCleanly, kNoLibrary, kNoRead, kNotRunning, kStillLoaded, kBufferWritten };

template <typename F>
F Export(void* lib, const char* name) {
  return reinterpret_cast<F>(dlsym(lib, name));
}

int LoadReadAndUnload(const std::string& libraryPath) {
  void* lib = dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!lib) return kNoLibrary;
  const auto open = Export<decltype(&Tavo_Open)>(lib, "Tavo_Open");
  const auto read = Export<decltype(&Tavo_BRead)>(lib, "Tavo_BRead");
  const auto status = Export<decltype(&Tavo_GetStatus)>(lib, "Tavo_GetStatus");
  if (!open || !read || !status) return kNoLibrary;
  static std::vector<uint8_t> buffer(992);
  const int32_t h = open();
  if (h <= 0 || read(h, nullptr, -1, 0, buffer.data(), 992) != 1) return kNoRead;
  if (status(h, nullptr, nullptr) != TAVO_STATUS_RUNNING) return kNotRunning;
  dlclose(lib);
  if (dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_NOLOAD)) return kStillLoaded;
  const auto atUnload = buffer;
  // A worker left running would now crash in unmapped code or write on.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  return buffer == atUnload ? kUnloadedCleanly : kBufferWritten;
}

TEST(LibraryUnload, UnloadingDuringAReadJoinsTheWorkerFirst) {
  DeviceFolder folder;
  WriteImage(folder.File("image.bin"), TestImage(8));
  EmulatorProcess emulator(folder, folder.File("image.bin"), {"slow:ms=30"});  // about half a second a read
  ASSERT_TRUE(emulator.Start());
  // A private copy: the test's own copy of the library stays loaded.
  const std::string copy = folder.File("libTavo_usb_unload.so");
  std::filesystem::copy_file(VT_STAGE_DIR "/app/libTavo_usb.so", copy);

  const pid_t pid = fork();
  if (pid == 0) _exit(LoadReadAndUnload(copy));
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << "child killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), kUnloadedCleanly);
}

}  // namespace
