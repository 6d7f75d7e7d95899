// The reads of a download through Tavo_usb from the device emulator playing
// generated images: the records equal those decoded straight from the image,
// the raw file holds what was read, and each failure gives its code.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "DeviceImage.h"
#include "testsupport/device/PluggedDevice.h"
#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "core/TraceLog.h"
#include "device/DXCommon.h"
#include "device/TavoUsbBinding.h"
#include "seams/Clock.h"

namespace {

using devimage::Bytes;

// Gives each test its own directory tree, reset program state and a manual clock that records the
// waits asked for. Tests plug in an emulated device, call the DX functions and then look at the
// stored records, the raw file and the log.
class DeviceRead : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedStateForTests();
    DX_ResetStateForTests();
    // Settings are written to the path found here, so this must come before SetConfig. A failure
    // ends SetUp and skips the test body, while TearDown still runs.
    ASSERT_EQ(Ini_InitConfigPath(), kTrue);
    // The tests search the log for detail lines, which are written at level 0 and not above it.
    SetLogLevel("0");
    // Without this setting the comparisons with raw.bin would have no file to look at.
    SetConfig("SYSTEM", "SAVE_RAW_DATA", "1");
    platform::SetClock(&clock);
  }
  void TearDown() override {
    // Leave no device open behind the test: the library must not be
    // unloaded at exit with an open handle.
    try {
      // A binding error is swallowed so that the resets below still run.
      tavo_usb::Tavo_CloseAll();
    } catch (const tavo_usb::TavoUsbBindingError&) {
    }
    // The program holds a pointer to this fixture's clock, so it must be withdrawn before the
    // fixture is destroyed.
    platform::SetClock(nullptr);
    SetLogLevel("");
    DX_ResetStateForTests();
    ResetSharedStateForTests();
  }
  void SetConfig(const char* section, const char* key, const char* value) {
    WriteIniString(GetConfigPath(), section, key, value);
  }
  // Reads the file anew on each call, so the text includes lines written since the last call.
  std::string Log() const { return tree.Read("log/trace.log"); }
  std::string Raw() const { return tree.Read("raw.bin"); }
  std::string RawPath() const { return (tree.Root() / "raw.bin").string(); }

  vt::test::TempTree tree;
  platform::ManualClock clock;
};

// The range from + count must lie within the image, since iterator arithmetic does not check it.
std::string Slice(const Bytes& image, std::size_t from, std::size_t count) {
  return std::string(image.begin() + static_cast<std::ptrdiff_t>(from),
                     image.begin() + static_cast<std::ptrdiff_t>(from + count));
}

// The day record of a slot decoded straight from the image, from the same
// 992-byte buffer the program reads into.
FlashDataRecord DecodeSlot(const Bytes& image, devimage::Kind kind, int slot, std::string& buffer) {
  const int length = devimage::DayRecordBytes(kind);
  // Slots are addressed in blocks of 248 bytes: a record whose first block is 17 starts at byte 17
  // * 248 = 4216.
  buffer = Slice(image, static_cast<std::size_t>(devimage::SlotFirstBlock(kind, slot)) * 248, length);
  // A record shorter than 992 bytes is padded with zeros. The caller also appends this buffer to
  // the raw data it expects, so the padding must match what the program writes.
  buffer.resize(992, '\0');
  const ByteSpan bytes(reinterpret_cast<const std::uint8_t*>(buffer.data()), buffer.size());
  FlashDataRecord r;
  // The decoder is chosen by the stored kind, so DX_RecvManage must have succeeded before this
  // function is called.
  const std::string k = DX_GetKind();
  const std::int32_t code = k == DXKIND_KR                ? FlashData_ConvertByteArray2Struct(bytes, r)
                            : k == DXKIND_VERO_METS         ? FlashData_ConvertByteArray2Struct_METS(bytes, r)
                                                            : FlashData_ConvertByteArray2Struct_Vero(bytes, r);
  EXPECT_EQ(code, 0);
  return r;
}

TEST_F(DeviceRead, EveryKindReadsTheRecordsTheImageHolds) {
  auto samples = devimage::SampleDescriptions();
  samples[1].description.erasedDays = {3};  // damage decodes alike through the device
  samples[1].description.badBcdDays = {4};
  samples[1].description.badEventDays = {5};
  // Each sample goes through one whole download: open, management record, each day in turn, close.
  // Results are compared with a direct decoding of the image and then with the values the image
  // was generated from.
  for (const auto& sample : samples) {
    SCOPED_TRACE(sample.name);
    const auto built = devimage::BuildImage(sample.description);
    PluggedDevice device(built.memory);
    ASSERT_TRUE(device.Plugged());
    // Reads append to the raw file, so what the previous sample left must go before this one is
    // compared.
    std::filesystem::remove(RawPath());
    ASSERT_GT(DX_OpenUSB(), 0);
    // This read also settles the kind, which the day reads and DecodeSlot below rely on.
    ASSERT_EQ(DX_RecvManage(RawPath()), 0);

    FlashManageRecord direct;
    const Bytes management(built.memory.begin(), built.memory.begin() + 992);
    ASSERT_EQ(DX_GetKind() == DXKIND_KR ? FlashManage_ConvertByteArray2Struct(management, direct)
                                        : FlashManage_ConvertByteArray2Struct_Vero(management, direct),
              0);
    EXPECT_EQ(DX_GetFlashManage(), direct);
    EXPECT_EQ(DX_GetFlashManage().PageStart, built.days.front().slot);
    EXPECT_EQ(DX_GetFlashManage().PageNow, built.days.back().slot);
    EXPECT_EQ(DX_GetRingSize(), devimage::RingSlots(sample.description.kind, sample.description.language));

    std::string expectedRaw = Slice(built.memory, 0, 992);
    int dayNumber = 0;
    for (const auto& day : built.days) {
      ++dayNumber;
      ASSERT_EQ(DX_RecvData(static_cast<std::int16_t>(day.slot), RawPath()), 0) << "slot " << day.slot;
      std::string buffer;
      const FlashDataRecord want = DecodeSlot(built.memory, sample.description.kind, day.slot, buffer);
      EXPECT_EQ(DX_GetFlashData(), want) << "slot " << day.slot;
      expectedRaw += buffer;
      // An erased day is still read, compared and added to the raw data, but the generated values
      // are no longer in the image, so the checks against them are skipped.
      if (day.erased) {
        EXPECT_EQ(want.CPUNo, "NoData");
        continue;
      }
      // And the values the generator meant, read back by the program's decoders.
      const auto& bad = sample.description.badBcdDays;
      // Day numbers in the damage lists start at 1. A day with bad BCD skips just the step count
      // and date; the remaining values are checked as usual.
      if (std::find(bad.begin(), bad.end(), dayNumber) == bad.end()) {
        EXPECT_EQ(want.StepCount, static_cast<std::int32_t>(day.content.steps));
        EXPECT_EQ(want.bcDate, DxDateTime::FromParts(day.content.date.year, day.content.date.month, day.content.date.day));
      }
      EXPECT_EQ(want.TotalCal, day.content.totalCal);
      EXPECT_EQ(want.CPUNo, sample.description.cpuNo);
      // The reference points at an array inside want, so want must outlive it.
      const auto& values = DX_GetKind() == DXKIND_KR        ? want.LevelKR
                           : DX_GetKind() == DXKIND_VERO_METS ? want.LevelMets
                                                              : want.LevelVero;
      EXPECT_TRUE(std::equal(values.begin(), values.end(), day.content.values.begin()));
    }
    EXPECT_TRUE(Raw() == expectedRaw) << "raw file of " << Raw().size() << " bytes";
    DX_CloseUSB();
  }
}

TEST_F(DeviceRead, PagesAreReadFromTheirBlocksWithTheWaitsOfTheClock) {
  // Page 3 is read for both kinds. The block numbers fit a day area starting at block 9, with four
  // blocks a day for METs, 9 + 2 * 4 = 17, and two for KR, 9 + 2 * 2 = 13.
  struct Case {
    const char* kind;
    std::vector<std::string> requests;
  } cases[] = {
      {"VERO_METS", {"S", "R17", "R18", "R19", "R20", "E"}},
      {"KR", {"S", "R13", "R14", "E"}},
  };
  for (const auto& c : cases) {
    devimage::Description d;
    devimage::ApplySetting(d, std::string("kind=") + c.kind);
    d.days = 4;
    PluggedDevice device(devimage::BuildImage(d).memory);
    const auto before = clock.TotalSlept();
    ASSERT_GT(DX_OpenUSB(), 0);
    EXPECT_EQ((clock.TotalSlept() - before).count(), 100);
    ASSERT_EQ(DX_RecvManage(""), 0);
    const auto beforeRead = clock.TotalSlept();
    ASSERT_EQ(DX_RecvData(3, ""), 0);
    // The wait is made of steps of 100 and totals at least 500; the test leaves the exact number
    // of steps open.
    EXPECT_EQ((clock.TotalSlept() - beforeRead).count() % 100, 0);
    EXPECT_GE((clock.TotalSlept() - beforeRead).count(), 500);
    auto requests = device.Requests();
    // Keeps the tail of the request list, which belongs to the day read, and drops the requests of
    // the management read before it. The list must hold at least as many entries as expected.
    requests.erase(requests.begin(), requests.end() - static_cast<std::ptrdiff_t>(c.requests.size()));
    EXPECT_EQ(requests, c.requests) << c.kind;
  }
  EXPECT_FALSE(std::filesystem::exists(RawPath()));  // no path, no raw file
}

TEST_F(DeviceRead, FailuresGiveTheirCodesAndLeaveNoRawCopy) {
  devimage::Description d;
  d.days = 2;
  const Bytes image = devimage::BuildImage(d).memory;

  EXPECT_EQ(DX_RecvManage(RawPath()), kDxTransferNotStarted);  // never opened
  EXPECT_NE(Log().find("|2|RecvManage          |hUSB=0\r\n"), std::string::npos);
  // The log gives kDxTransferNotStarted as -30000 and pads function names to 20 characters, so the
  // spaces are part of the match.
  EXPECT_NE(Log().find("|2|DX_RecvManage       |RecvManage ERROR(-30000)\r\n"), std::string::npos);

  {
    PluggedDevice device(image, {"bad-checksum:block=1"});
    ASSERT_GT(DX_OpenUSB(), 0);
    // The status reported by the library is passed on unchanged as the return code.
    EXPECT_EQ(DX_RecvManage(RawPath()), -2);
    EXPECT_EQ(device.Requests().back(), "C");  // the transfer was stopped
    EXPECT_NE(Log().find("|RecvManage          |Tavo_GetStatus=-2\r\n"), std::string::npos);
    // The kind is still empty because the failed transfer gave no management record to take it
    // from.
    EXPECT_EQ(DX_GetKind(), "");
  }
  {
    PluggedDevice device(image, {"refuse:request=S"});
    ASSERT_GT(DX_OpenUSB(), 0);
    EXPECT_EQ(DX_RecvManage(RawPath()), kDxTransferNotStarted);
    EXPECT_NE(Log().find("|RecvManage          |Tavo_Start Error\r\n"), std::string::npos);
  }
  EXPECT_FALSE(std::filesystem::exists(RawPath()));
  {
    PluggedDevice device(image);
    ASSERT_GT(DX_OpenUSB(), 0);
    // No management read has run in this block, so the kind set here is the one the day read sees.
    DX_SetKind("DXKIND_OTHER");
    EXPECT_EQ(DX_RecvData(1, RawPath()), kDxUnsupportedDevice);
    EXPECT_EQ(device.Requests(), std::vector<std::string>{"S"});  // started, neither finished nor stopped
    EXPECT_NE(Log().find("|RecvData            |DXSoftVersion ERROR,Not KR or VERO\r\n"), std::string::npos);
    EXPECT_TRUE(DX_CloseUSB() == kTrue);
    EXPECT_EQ(DX_RecvData(1, RawPath()), kDxTransferNotStarted);  // a closed handle fails at the start
  }
  EXPECT_EQ(DX_RecvData(1, RawPath()), kDxTransferNotStarted);  // device gone
  EXPECT_EQ(DX_OpenUSB(), 0);                                   // and none to open
  EXPECT_EQ(DX_GetHandle(), 0);
}

TEST_F(DeviceRead, UnknownModelAndPageZero) {
  devimage::Description d;
  d.unknownVersion = true;
  PluggedDevice device(devimage::BuildImage(d).memory);
  ASSERT_GT(DX_OpenUSB(), 0);
  EXPECT_EQ(DX_RecvManage(RawPath()), kDxUnsupportedDevice);
  EXPECT_NE(Log().find("|DX_RecvManage       |FlashManage_SetDXKind ERROR(-40001)\r\n"), std::string::npos);
  EXPECT_EQ(Raw().size(), 992u);  // the raw copy comes before the model check

  // The refused management read supplies no usable kind, so one is set by hand to let the day read
  // go on to its page check.
  DX_SetKind(DXKIND_VERO_NORMAL);
  FlashDataRecord earlier;
  // The marker value 77 makes it visible that page 0 replaces the stored record and does not leave
  // the earlier one in place.
  earlier.StepCount = 77;
  DX_SetFlashData(earlier);
  const std::size_t requests = device.Requests().size();
  // Page 0 counts as success: nothing is requested from the device, but a buffer of zeros is still
  // decoded, stored and appended to the raw file.
  EXPECT_EQ(DX_RecvData(0, RawPath()), 0);
  EXPECT_EQ(device.Requests().size(), requests);  // nothing read
  EXPECT_NE(Log().find("|2|RecvData            |too less block [0]\r\n"), std::string::npos);
  FlashDataRecord zeros;
  const Bytes buffer(992, 0);
  // The expected record is decoded from zero bytes and not default constructed, since the two need
  // not be equal.
  ASSERT_EQ(FlashData_ConvertByteArray2Struct_Vero(buffer, zeros), 0);
  EXPECT_EQ(DX_GetFlashData(), zeros);
  EXPECT_EQ(Raw().size(), 992u * 2);
  EXPECT_TRUE(Raw().substr(992) == std::string(992, '\0'));
}

// The explicit reads hand back what they read and leave the shared state
// alone; the stored-state entries give the same records.
TEST_F(DeviceRead, ExplicitReadsGiveWhatTheyReadAndStoreNothing) {
  devimage::Description d;
  d.kind = devimage::Kind::VeroTQ;
  d.days = 2;
  PluggedDevice device(devimage::BuildImage(d).memory);
  const std::int32_t handle = DX_OpenUSB();
  ASSERT_GT(handle, 0);

  // The explicit reads run before the storing ones; after DX_RecvManage the checks for an
  // untouched state could no longer hold.
  const DxManageRead manage = DX_ReadManage(handle, "");
  ASSERT_EQ(manage.status, DxRecvStatus::Ok);
  EXPECT_EQ(manage.kind, DXKIND_VERO_TQ);
  EXPECT_EQ(manage.lang, DXLANG_JPN);
  EXPECT_EQ(DX_GetKind(), "");
  EXPECT_EQ(DX_GetFlashManage(), FlashManageRecord{});
  // An open handle is stored at this point, so the failure shows that the argument decides.
  EXPECT_EQ(DX_ReadManage(0, "").status, DxRecvStatus::TransferNotStarted) << "the handle given, not the stored one";

  const DxDayRead day = DX_ReadDay(handle, manage.kind, static_cast<std::int16_t>(manage.record.PageStart), "");
  ASSERT_EQ(day.status, DxRecvStatus::Ok);
  EXPECT_EQ(DX_GetFlashData(), FlashDataRecord{});

  ASSERT_EQ(DX_RecvManage(""), 0);
  EXPECT_EQ(DX_GetFlashManage(), manage.record);
  EXPECT_EQ(DX_GetKind(), manage.kind);
  EXPECT_EQ(DX_GetLang(), manage.lang);
  ASSERT_EQ(DX_RecvData(static_cast<std::int16_t>(manage.record.PageStart), ""), 0);
  // Both routes read the same page, so the stored record must equal the one handed back earlier.
  EXPECT_EQ(DX_GetFlashData(), day.day);

  // A kind that is none of the five: refused before anything is read.
  EXPECT_EQ(DX_ReadDay(handle, "DXKIND_OTHER", 1, "").status, DxRecvStatus::UnsupportedDevice);
  EXPECT_TRUE(DX_CloseUSB() == kTrue);
  EXPECT_EQ(DX_ReadManage(handle, "").status, DxRecvStatus::TransferNotStarted);
}

TEST_F(DeviceRead, DumpsFollowDX_DUNP) {
  devimage::Description d;
  d.kind = devimage::Kind::VeroTQ;
  d.days = 1;
  PluggedDevice device(devimage::BuildImage(d).memory);
  ASSERT_GT(DX_OpenUSB(), 0);
  // Counts the matches in the current log, moving on by one character after each match.
  const auto count = [&](const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = Log().find(what); at != std::string::npos; at = Log().find(what, at + 1)) ++n;
    return n;
  };
  // Setting 1 gives one text dump per record, and 2 adds a line for each of the 992 bytes; 3 and
  // an empty setting give nothing.
  struct Case {
    const char* dunp;
    std::size_t dumps;
    std::size_t byteLines;
  } cases[] = {{"1", 1, 0}, {"2", 1, 992}, {"3", 0, 0}, {"", 0, 0}};
  for (const auto& c : cases) {
    // Each case starts with a new log, otherwise the counts would include the dumps of the cases
    // before it.
    std::filesystem::remove(tree.Root() / "log" / "trace.log");
    SetConfig("DX_TEST", "DX_DUNP", c.dunp);
    ASSERT_EQ(DX_RecvManage(""), 0);
    ASSERT_EQ(DX_RecvData(1, ""), 0);
    EXPECT_EQ(count("|0|FLASHMANAGE         |\r\n固定データ[zn200]"), c.dumps) << c.dunp;
    EXPECT_EQ(count("|0|FLASHDATA           |\r\nバージョンNo.["), c.dumps) << c.dunp;
    // Index 991 is the last byte of the buffer, so its line appears once when bytes are listed:
    // 992 / 992 = 1, and 0 / 992 = 0.
    EXPECT_EQ(count("|0|FLASHDATA           |991("), c.byteLines / 992) << c.dunp;
    // This prefix matches the text dump as well as the byte lines, so setting 2 gives 1 + 992 =
    // 993.
    EXPECT_EQ(count("|0|FLASHMANAGE         |"), c.dumps + c.byteLines) << c.dunp;
  }
  SetLogLevel("1");  // a dump is detail: not written above level 0
  std::filesystem::remove(tree.Root() / "log" / "trace.log");
  SetConfig("DX_TEST", "DX_DUNP", "2");
  ASSERT_EQ(DX_RecvManage(""), 0);
  EXPECT_EQ(count("FLASHMANAGE"), 0u);
}

TEST_F(DeviceRead, EditionMismatchByKindAndLanguage) {
  // Shipped settings: English KR devices from version 128, VERO 14613 / 26169.
  FlashManageRecord r;
  // KR is judged by its version number: language 0 takes 127 but not 128, and language 1 the
  // reverse. The normal and METs kinds go by the version text, with spaces around it ignored. ZN
  // fits language 0 and not 1, TQ is refused for language 1, and an empty kind is a mismatch even
  // with a known text.
  struct Case {
    const char* lang;
    const char* kind;
    std::uint8_t versionNo;
    const char* versionText;
    bool mismatch;
  } cases[] = {
      {"0", DXKIND_KR, 127, "12820", false},         {"0", DXKIND_KR, 128, "12820", true},
      {"1", DXKIND_KR, 128, "12820", false},         {"1", DXKIND_KR, 10, "12820", true},
      {"0", DXKIND_VERO_NORMAL, 1, "14613", false},  {"0", DXKIND_VERO_METS, 1, "26169", true},
      {"1", DXKIND_VERO_METS, 1, "26169", false},    {"1", DXKIND_VERO_NORMAL, 1, " 26169 ", false},
      {"0", DXKIND_VERO_ZN, 1, "zn014", false},      {"1", DXKIND_VERO_ZN, 1, "zn014", true},
      {"1", DXKIND_VERO_TQ, 1, "zn200", true},       {"0", "", 1, "14613", true},
  };
  for (const auto& c : cases) {
    SetLanguage(c.lang);
    r.VersionNo = c.versionNo;
    r.VersionText = c.versionText;
    EXPECT_EQ(DX_IsEditionMismatch(c.kind, r) != kFalse, c.mismatch) << c.lang << " " << c.kind << " " << c.versionText;
  }
  SetConfig("SYSTEM", "VALID_VERSION_NUMBER", "");
  SetLanguage("0");
  // Version 1 is below 128 and would fit language 0 under the shipped setting, so the mismatch
  // comes from the empty setting alone.
  r.VersionNo = 1;
  EXPECT_NE(DX_IsEditionMismatch(DXKIND_KR, r), kFalse);  // no number: counts as a mismatch
}

}  // namespace
