/*
 * Pins down the shared device state and the arithmetic that depends on the model kind. The tests
 * set kind and language through the global setters and reset them, since DX_WrapPageCount takes
 * only the count and finds its ring size from that state. DX_SlotLocation gets its kind as an
 * argument and needs no setup.
 */
#include <gtest/gtest.h>

#include "device/DXCommon.h"

namespace {

TEST(DXCommonState, KindIsEmptyUntilSetAndRecordsAreCopies) {
  DX_ResetStateForTests();
  EXPECT_EQ(DX_GetKind(), "");
  DX_SetKind(DXKIND_VERO_TQ);
  EXPECT_EQ(DX_GetKind(), DXKIND_VERO_TQ);
  FlashDataRecord day;
  day.StepCount = 12345;
  DX_SetFlashData(day);
  day.StepCount = 1;
  EXPECT_EQ(DX_GetFlashData().StepCount, 12345);
  DX_ResetStateForTests();
  EXPECT_EQ(DX_GetFlashData().StepCount, 0);
}

TEST(DXCommonState, WrapPageCountAddsTheRingOfKindAndLanguage) {
  struct Case {
    const char* kind;
    const char* lang;
    std::int16_t n;
    std::int16_t want;
  } cases[] = {
      {DXKIND_VERO_NORMAL, DXLANG_JPN, -5, 235}, {DXKIND_VERO_NORMAL, DXLANG_ENG, -5, 195},
      {DXKIND_VERO_METS, DXLANG_ENG, -5, 95},    {DXKIND_VERO_METS, DXLANG_JPN, -5, 115},
      {DXKIND_KR, DXLANG_ENG, -1, 239},          {DXKIND_VERO_TQ, DXLANG_JPN, -240, 0},
      {DXKIND_VERO_NORMAL, DXLANG_JPN, 7, 7},    {DXKIND_VERO_METS, DXLANG_ENG, 0, 0},
  };
  // A negative count gets one ring added: -5 gives 235 with a ring of 240 and 95 with a ring of
  // 100. Zero and positive counts stay as they are.
  for (const auto& c : cases) {
    DX_SetKind(c.kind);
    DX_SetLang(c.lang);
    EXPECT_EQ(DX_WrapPageCount(c.n), c.want) << c.kind << " " << c.lang << " " << c.n;
  }
  DX_ResetStateForTests();
}

TEST(DXCommonState, SlotLocationByKind) {
  std::int32_t block = 0, length = 0;
  ASSERT_TRUE(DX_SlotLocation(DXKIND_VERO_METS, 3, block, length));
  EXPECT_EQ(block, 17);
  EXPECT_EQ(length, 992);
  ASSERT_TRUE(DX_SlotLocation(DXKIND_KR, 3, block, length));
  EXPECT_EQ(block, 13);
  EXPECT_EQ(length, 496);
  // METS slots lie four blocks apart: 17 + (100 - 3) * 4 = 405.
  ASSERT_TRUE(DX_SlotLocation(DXKIND_VERO_METS, 100, block, length));
  EXPECT_EQ(block, 405);
  EXPECT_FALSE(DX_SlotLocation("DXKIND_OTHER", 1, block, length));
}

}  // namespace
