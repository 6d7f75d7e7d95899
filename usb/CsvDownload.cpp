// Tavo_SaveCSV: downloads the first device's recorded days into a CSV file
// by itself, through the library's own exports, on the calling thread.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <thread>

#include "CsvDayRecord.h"
#include "CsvLayouts.h"
#include "Tavo_usb.h"
#include "text/LegacyText.h"

namespace {

using namespace tavo::csv;

constexpr int32_t kCannotWrite = -100;
constexpr int32_t kNoDevice = -200;
constexpr int32_t kStartRefused = -201;
constexpr int32_t kReadRefused = -210;
constexpr int32_t kFinishRefused = -230;
constexpr int32_t kReadFailedStopRefused = -240;
constexpr int32_t kReadFailed = -250;
constexpr int32_t kUnevenReads = -300;
constexpr int32_t kUnknownModel = -1;

// One download at a time: the buffers belong to the running download.
std::mutex g_download;

void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// The CSV file is Shift-JIS, the encoding its readers expect.
bool WriteWhole(const char* path, const std::string& utf8) {
  const std::string text = platform::Utf8ToShiftJis(utf8);
  FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && ok;
}

// One background read polled to its end. 0 when read, else the code; the
// number of status queries goes to `polls`.
int32_t ReadArea(int32_t handle, uint16_t block, uint8_t* buffer, uint16_t length, int& polls) {
  if (Tavo_BRead(handle, nullptr, -1, block, buffer, length) == 0) return kReadRefused;
  int32_t status;
  polls = 0;
  while (++polls, (status = Tavo_GetStatus(handle, nullptr, nullptr)) == TAVO_STATUS_RUNNING) SleepMs(100);
  if (status == TAVO_STATUS_SUCCEEDED) return 0;
  const int32_t stopped = Tavo_Stop(handle);
  SleepMs(500);
  return stopped ? kReadFailed : kReadFailedStopRefused;
}

int32_t Finish(int32_t handle) {
  const int32_t finished = Tavo_Finish(handle);
  SleepMs(500);
  return finished ? 0 : kFinishRefused;
}

// The device part: info block and used day slots, decoded. Any failure
// after the device was opened closes every device of the library.
int32_t Download(InfoBlock& info, std::vector<DayValues>& days) {
  const int32_t handle = Tavo_Open();
  if (handle == 0) return kNoDevice;
  auto fail = [](int32_t code) {
    Tavo_CloseAll();
    return code;
  };
  int polls = 0;
  if (!Tavo_Start(handle)) return fail(kStartRefused);
  std::array<uint8_t, kInfoBytes> infoBytes{};
  if (const int32_t r = ReadArea(handle, 0, infoBytes.data(), kInfoBytes, polls)) return fail(r);
  if (const int32_t r = Finish(handle)) return fail(r);
  info = InfoBlock::Read(infoBytes);

  const dxlayout::DayForm form = info.DayForm();
  const auto slotBlock = [form](int slot) { return static_cast<uint16_t>(dxlayout::SlotFirstBlock(slot, form)); };
  const auto slotBytes = static_cast<uint16_t>(dxlayout::SlotBytes(form));
  if (!Tavo_Start(handle)) return fail(kStartRefused);
  int fewestPolls = 0, mostPolls = 0;
  for (int slot : SlotsToRead(info)) {
    if (days.size() >= kMaxDays) break;
    std::array<uint8_t, kRecordBytes> record{};
    if (const int32_t r = ReadArea(handle, slotBlock(slot), record.data(), slotBytes, polls))
      return fail(r);
    days.push_back(DecodeDay(record, form));
    fewestPolls = days.size() == 1 ? polls : std::min(fewestPolls, polls);
    mostPolls = std::max(mostPolls, polls);
  }
  if (const int32_t r = Finish(handle)) return fail(r);
  if (mostPolls - fewestPolls >= 5) return fail(kUnevenReads);
  Tavo_CloseAll();
  return 0;
}

Today LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

}  // namespace

extern "C" int32_t Tavo_SaveCSV(const char* path, int32_t /*unused*/) {
  std::lock_guard<std::mutex> lock(g_download);
  if (!path || !WriteWhole(path, "")) return kCannotWrite;
  InfoBlock info;
  std::vector<DayValues> days;
  if (const int32_t r = Download(info, days)) return r;
  const int model = info.Model();
  if (model == kNoModel) return kUnknownModel;
  if (days.empty()) return 0;
  return WriteWhole(path, FormatCsv(model, info, days, LocalToday())) ? 0 : kCannotWrite;
}
