// Record dumps of the trace log.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "DeviceFixtures.h"
#include "device/DXCommon.h"
#include "device/DXDump.h"

namespace {

// Splits at CR LF and drops the separators, so "a\r\nb\r\n" gives two lines. A last line without
// its CR LF is not returned and fails the check below.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
    out.push_back(text.substr(from, at - from));
  EXPECT_EQ(from, text.size()) << "text ends with CR LF";
  return out;
}

// Finds the first line that matches in full. The tests use the result as an anchor for
// neighbouring lines.
std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& line) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == line) return i;
  return std::string::npos;
}

class DXDump : public ::testing::Test {
 protected:
  // The dumps called without a kind argument take it from the shared state, so a kind set here
  // must not reach the next test.
  void TearDown() override { DX_ResetStateForTests(); }
};

TEST_F(DXDump, ManagementRecordLinesByKind) {
  FlashManageRecord r;
  DX_SetKind(DXKIND_KR);
  ASSERT_EQ(FlashManage_ConvertByteArray2Struct(DeviceFixture("manage-kr.hex"), r), 0);
  // Index i holds slot i + 1, while a dump row is labelled by slot number: indexes 11 to 15 are
  // slots 12 to 16 and fill the third to seventh columns of row 0010.
  r.RecordedFlags[11] = r.RecordedFlags[12] = r.RecordedFlags[13] = r.RecordedFlags[14] = r.RecordedFlags[15] = 1;
  r.RecordedFlags[899] = 7;  // slot 900 lies past the last line
  auto kr = Lines(DX_DumpFlashManage(r));
  EXPECT_EQ(kr.front(), "固定データ[12820]");
  EXPECT_EQ(kr[3], "CPUNo.[AB1234]");
  EXPECT_EQ(kr[5], "日付[2016/08/25]");
  EXPECT_EQ(kr[6], "時刻[09:30]");
  EXPECT_EQ(kr[7], "性別[F]");
  EXPECT_NE(IndexOf(kr, "測定開始日時[2016/07/20 08:15]"), std::string::npos);
  EXPECT_NE(IndexOf(kr, "記録開始ページ[42]"), std::string::npos);
  const std::size_t head = IndexOf(kr, "データ記録確認");
  ASSERT_NE(head, std::string::npos);
  EXPECT_EQ(kr[head + 1], "0000:0 1 1 0 0-0 0 0 0 0");
  EXPECT_EQ(kr[head + 2], "0010:0 0 1 1 1-1 1 0 0 0");
  // Each flag takes one digit, and 255 appears as 5.
  EXPECT_EQ(kr[head + 5], "0040:0 0 5 0 0-0 0 0 0 0");  // slot 42 holds 255
  // Ten slots to a row make 90 rows, from head + 1 for 0000 to head + 90 for 0890, with the weight
  // line right after them.
  EXPECT_EQ(kr[head + 90], "0890:0 0 0 0 0-0 0 0 0 0");
  EXPECT_EQ(kr[head + 91], "体重（少数点以下）[0]");
  EXPECT_EQ(kr.back(), "目標値選択フラグ[0]");

  DX_SetKind(DXKIND_VERO_TQ);
  ASSERT_EQ(FlashManage_ConvertByteArray2Struct_Vero(DeviceFixture("manage-tq.hex"), r), 0);
  auto tq = Lines(DX_DumpFlashManage(r));
  // TQ has the same lines as KR plus the daily weight flag and its time at the end.
  EXPECT_EQ(tq.size(), kr.size() + 2);
  EXPECT_EQ(tq[7], "性別[M]");
  EXPECT_EQ(tq[tq.size() - 2], "日毎体重設定選択フラグ[1]");
  EXPECT_EQ(tq.back(), "日毎体重設定表示時刻[07:30:00]");
}

TEST_F(DXDump, DayRecordTwoMinuteBlockByKind) {
  FlashDataRecord r;
  ASSERT_EQ(FlashData_ConvertByteArray2Struct_METS(DeviceFixture("day-mets.hex"), r), 0);
  DX_SetKind(DXKIND_VERO_METS);
  auto mets = Lines(DX_DumpFlashData(r));
  const std::size_t head = IndexOf(mets, "身体活動レベル日内変動");
  ASSERT_NE(head, std::string::npos);
  // Value i stands at head + 1 + i and is labelled 2 * i minutes after midnight, so the last of
  // the 720 values is 719 * 2 = 1438 minutes, or 23:58. METS values are stored in tenths, so 35
  // shows as 3.5; a value that is no intensity leaves the text after the time empty.
  const char* first[] = {"00:00:0", "00:02:1.0", "00:04:3.5", "00:06:9.0", "00:08:", "00:10:"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(mets[head + 1 + i], first[i]);
  EXPECT_EQ(mets[head + 720], "23:58:4.5");
  EXPECT_EQ(mets[head + 721], "体重(少数点以下1位)[2]");
  EXPECT_EQ(mets[head - 10], "イベント1[08:00]");
  EXPECT_EQ(mets[head - 9], "イベント2[00:00]");  // an empty event shows as 00:00
  EXPECT_NE(IndexOf(mets, "歩行距離[4.5]"), std::string::npos);
  EXPECT_NE(IndexOf(mets, "強度0[12000]"), std::string::npos);

  // The same numbers are now read as level codes instead of tenths: the second value, 1.0 under
  // METS, shows as 9 here. The distance is still in tenths, so 20 shows as 2.
  r.LevelVero = r.LevelMets;
  r.Distance = 20;
  DX_SetKind(DXKIND_VERO_NORMAL);
  auto normal = Lines(DX_DumpFlashData(r));
  EXPECT_EQ(normal[head + 1], "00:00:0");
  EXPECT_EQ(normal[head + 2], "00:02:9");
  EXPECT_EQ(normal[head + 3], "00:04:");  // 35 is no intensity of this kind
  EXPECT_NE(IndexOf(normal, "歩行距離[2]"), std::string::npos);
  EXPECT_EQ(normal.size(), mets.size());

  DX_SetKind(DXKIND_VERO_ZN);
  // ZN adds three lines to the day dump; the METS and normal dumps are equally long.
  EXPECT_EQ(Lines(DX_DumpFlashData(r)).size(), mets.size() + 3);
}

TEST_F(DXDump, HalfByteValuesShowTheirIntensity) {
  FlashDataRecord r;
  ASSERT_EQ(FlashData_ConvertByteArray2Struct(DeviceFixture("day-kr.hex"), r), 0);
  DX_SetKind(DXKIND_KR);
  auto lines = Lines(DX_DumpFlashData(r));
  const std::size_t head = IndexOf(lines, "身体活動レベル日内変動");
  const char* first[] = {"00:00:2", "00:02:", "00:04:0", "00:06:0.5", "00:08:9", "00:10:0", "00:12:", "00:14:"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(lines[head + 1 + i], first[i]);
  EXPECT_EQ(lines[head + 720], "23:58:1");
  // The five events fill head - 10 to head - 6, the same places as in the METS dump.
  EXPECT_EQ(lines[head - 6], "イベント5[23:59]");
}

}  // namespace
