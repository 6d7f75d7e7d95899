// Model kind and device language from the management area, with the shipped
// version settings of config.cnf.
#include <gtest/gtest.h>

#include "DeviceImage.h"
#include "TempTree.h"
#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "core/TraceLog.h"
#include "device/DXCommon.h"

namespace {

// Fixture for tests that read and write process-wide state: the current kind, language, ring size,
// settings path and log level. That state outlives a test object, so it is reset both before and
// after each test.
class ModelDetection : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedStateForTests();
    DX_ResetStateForTests();
    // A fatal assertion, because the tests read and rewrite settings through this path; a failure
    // here skips the test body.
    ASSERT_EQ(Ini_InitConfigPath(), kTrue);
    SetLogLevel("0");
  }
  void TearDown() override {
    SetLogLevel("");
    DX_ResetStateForTests();
    ResetSharedStateForTests();
  }
  // Builds a 992-byte management area that is zero except for the fields under test: the version
  // text in bytes 0 to 4, the version number in byte 5 and the logic selection flag in byte 967.
  // The text must have at least five characters; for "12820", 10, 0 the area starts with '1' '2'
  // '8' '2' '0' and then the byte 10.
  static devimage::Bytes Management(const std::string& text, std::uint8_t versionNo, std::uint8_t logic) {
    devimage::Bytes m(992, 0);
    for (std::size_t i = 0; i < 5; ++i) m[i] = static_cast<std::uint8_t>(text[i]);
    m[5] = versionNo;
    m[967] = logic;
    return m;
  }
  std::string Log() const { return tree.Read("log/trace.log"); }

  // Built before SetUp runs and destroyed after TearDown, so the log that Log() reads is there for
  // the whole test.
  vt::test::TempTree tree;
};

// The rows sit on the edges of the rules: versions 127 and 128 differ by one and switch a KR
// device from Japanese to English. Logic 7 on KR and 5 on zn200 are accepted, so the flag decides
// only for VERO texts, where 1 instead of 0 halves the ring from 240 to 120 or from 200 to 100.
TEST_F(ModelDetection, EachVersionTextAndLanguageGivesItsKindAndRing) {
  // The shipped settings: KR 12820, VERO 14613 (Japanese) and 26169
  // (English), TQ zn200, ZN zn014; English KR devices from version 128.
  struct Case {
    const char* text;
    std::uint8_t versionNo;
    std::uint8_t logic;
    const char* kind;
    const char* lang;
    int ring;
  } cases[] = {
      {"12820", 10, 0, DXKIND_KR, DXLANG_JPN, 240},          {"12820", 127, 0, DXKIND_KR, DXLANG_JPN, 240},
      {"12820", 128, 0, DXKIND_KR, DXLANG_ENG, 240},         {"12820", 255, 7, DXKIND_KR, DXLANG_ENG, 240},
      {"14613", 1, 0, DXKIND_VERO_NORMAL, DXLANG_JPN, 240},  {"14613", 1, 1, DXKIND_VERO_METS, DXLANG_JPN, 120},
      {"26169", 1, 0, DXKIND_VERO_NORMAL, DXLANG_ENG, 200},  {"26169", 1, 1, DXKIND_VERO_METS, DXLANG_ENG, 100},
      {"zn200", 200, 5, DXKIND_VERO_TQ, DXLANG_JPN, 240},    {"zn014", 1, 0, DXKIND_VERO_ZN, DXLANG_JPN, 240},
  };
  // Nothing is reset between rows, so a call that left the kind, language or ring unset would show
  // the previous row's value.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " v" + std::to_string(c.versionNo) + " logic " + std::to_string(c.logic));
    EXPECT_EQ(FlashManage_SetDXKind(Management(c.text, c.versionNo, c.logic)), 0);
    EXPECT_EQ(DX_GetKind(), c.kind);
    EXPECT_EQ(DX_GetLang(), c.lang);
    EXPECT_EQ(DX_GetRingSize(), c.ring);
  }
}

TEST_F(ModelDetection, GeneratedImagesOfEveryKindAreRecognised) {
  for (const auto& sample : devimage::SampleDescriptions()) {
    const auto image = devimage::BuildImage(sample.description);
    SCOPED_TRACE(sample.name);
    // Only the first 992 bytes of the device memory are handed over. The expected ring size comes
    // from the image generator's own table, which ties generator and detection together.
    ASSERT_EQ(FlashManage_SetDXKind(ByteSpan(image.memory).first(992)), 0);
    EXPECT_EQ(DX_GetRingSize(), devimage::RingSlots(sample.description.kind, sample.description.language));
  }
}

TEST_F(ModelDetection, UnknownDevicesGiveMinus40001AndKeepTheEarlierKind) {
  // Known values set beforehand, so that a rejected device that still wrote something would show.
  // The row 14613 with logic 2, for example, has a Japanese version text, yet the language must
  // stay English.
  DX_SetKind(DXKIND_KR);
  DX_SetLang(DXLANG_ENG);
  struct Case {
    devimage::Bytes bytes;
    const char* trace;
  } cases[] = {
      {Management("00000", 1, 0), "DXSoftVersion ERROR,Not KR or VERO"},
      {Management("\xFF\xFF\xFF\xFF\xFF", 255, 255), "DXSoftVersion ERROR,Not KR or VERO"},
      {Management("ZN200", 1, 0), "DXSoftVersion ERROR,Not KR or VERO"},  // case matters
      {Management("14613", 1, 2), "DXLogicSelectionFlagVersion ERROR"},
      {Management("26169", 1, 255), "DXLogicSelectionFlagVersion ERROR"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FlashManage_SetDXKind(c.bytes), kDxUnsupportedDevice) << c.trace;
    EXPECT_EQ(DX_GetKind(), DXKIND_KR);
    EXPECT_EQ(DX_GetLang(), DXLANG_ENG);
    const std::string last = "|2|FlashManage_SetDXKin|" + std::string(c.trace) + "\r\n";  // name cut to 20
    // The log grows with each row, so only its end is compared.
    EXPECT_TRUE(Log().ends_with(last)) << Log();
  }
}

TEST_F(ModelDetection, RunTimeErrorsAfterTheKindKeepTheEarlierLanguage) {
  DX_SetLang(DXLANG_ENG);
  // With an empty version limit the KR text is still recognised but the language cannot be worked
  // out: the kind is set before the error, the language is not.
  WriteIniString(GetConfigPath(), "SYSTEM", "VALID_VERSION_NUMBER", "");
  EXPECT_EQ(FlashManage_SetDXKind(Management("12820", 1, 0)), kDxErrTypeMismatch);
  EXPECT_EQ(DX_GetKind(), DXKIND_KR);
  EXPECT_EQ(DX_GetLang(), DXLANG_ENG);

  WriteIniString(GetConfigPath(), "SYSTEM", "VALID_VERSION_NUMBER", "128");
  const auto full = Management("14613", 1, 0);
  // 900 bytes hold the text and the version number but end before the logic flag; the 3 bytes of
  // the next call end inside the five-character text. Both must fail without replacing the KR kind
  // from the first call.
  EXPECT_EQ(FlashManage_SetDXKind(ByteSpan(full).first(900)), kDxErrSubscriptOutOfRange);  // no byte 967
  EXPECT_EQ(FlashManage_SetDXKind(ByteSpan(full).first(3)), kDxErrSubscriptOutOfRange);
  EXPECT_EQ(DX_GetKind(), DXKIND_KR);
  EXPECT_EQ(Log().find("FlashManage_SetDXKind"), std::string::npos);  // the caller traces these
}

}  // namespace
