// A full download of a device holding 240 days, from the emulated device
// through both download dialogs into a fresh database, with the real clock:
// the status polls and pauses of every read really wait. The waits that the
// download is made of are summed beside the wall time, so that the time
// spent beyond them shows: the program's own (through the clock) and the
// USB library's pause of 100 ms after it starts each background read.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <thread>

#include "DeviceImage.h"
#include "testsupport/device/PluggedDevice.h"
#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "core/QVMessageDialog.h"
#include "db/QVDBAccess.h"
#include "db/QVDBAccess_Users.h"
#include "testsupport/db/TestDatabase.h"
#include "device/DXCommon.h"
#include "forms/TerminalReceive.h"
#include "seams/Clock.h"
#include "seams/MessageBoxes.h"

namespace {

constexpr double kLibraryReadPauseSeconds = 0.1;

// The system clock that also adds up every wait asked of it.
class CountingClock : public platform::Clock {
 public:
  std::chrono::system_clock::time_point Now() override { return std::chrono::system_clock::now(); }
  void Sleep(std::chrono::milliseconds ms) override {
    waited += ms;
    std::this_thread::sleep_for(ms);
  }
  std::chrono::milliseconds waited{0};
};

void BM_Download240Days(benchmark::State& state) {
  devimage::Description d;
  d.kind = devimage::Kind::VeroNormal;
  d.days = 240;
  d.cpuNo = "DX0240";
  const devimage::BuiltImage image = devimage::BuildImage(d);
  CountingClock clock;
  platform::SetClock(&clock);
  platform::ScopedScriptedBoxes boxes;
  double waitedSeconds = 0, libraryWaitSeconds = 0, rows = 0;

  for (auto _ : state) {
    state.PauseTiming();
    ResetSharedStateForTests();
    DX_ResetStateForTests();
    {
      vt::test::InstalledDatabase db;
      SetLanguage("0");
      ResetMessageResourceForTests();
      LoadMessageResource();
      WriteIniString(GetConfigPath(), "DOWNLOAD", "DOWNLOAD_DATA_RANGE", "0");
      UserRecord user;
      user.GROUP_ID = "G000000001";
      user.USER_ID = "U000000001";
      user.FIRST_NAME = "Aki";
      user.ICONINDEX = "0";
      QVDB_SetUserInfo(user);
      QVDB_SetUserIdOnCPUNo(d.cpuNo, "U000000001");
      PluggedDevice device(image.memory);
      clock.waited = std::chrono::milliseconds(0);
      state.ResumeTiming();

      const Flag stored = RunAutomaticDownload();

      state.PauseTiming();
      waitedSeconds += clock.waited.count() / 1000.0;
      for (const auto& request : device.Requests())
        if (request == "S") libraryWaitSeconds += kLibraryReadPauseSeconds;  // one start per read
      rows = std::stod(db.Scalar("SELECT count(*) FROM [DAY_MEASUREMENT]"));
      if (stored == kFalse || rows != 240) state.SkipWithError("the download did not store 240 days");
    }
    state.ResumeTiming();
  }
  platform::SetClock(nullptr);
  state.counters["program_waits_s"] = benchmark::Counter(waitedSeconds, benchmark::Counter::kAvgIterations);
  state.counters["all_waits_s"] =
      benchmark::Counter(waitedSeconds + libraryWaitSeconds, benchmark::Counter::kAvgIterations);
  state.counters["days"] = rows;
}

BENCHMARK(BM_Download240Days)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
