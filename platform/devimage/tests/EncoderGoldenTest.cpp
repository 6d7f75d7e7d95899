// The encoder against the hand-written byte listings of each layout.
#include <gtest/gtest.h>

#include "HexListing.h"
#include "ImageEncoder.h"

namespace devimage {
namespace {

// VT_SOURCE_DIR comes from the build, so the listings are read from the source tree whatever
// folder the test runs in.
Bytes Fixture(const std::string& name) {
  return ReadHexListing(std::string(VT_SOURCE_DIR) + "/app/device/tests/fixtures/" + name);
}

// Lists the differing offsets, so a failure names the field.
::testing::AssertionResult SameBytes(const Bytes& got, const Bytes& want) {
  // Sizes are compared first because the loop below indexes both arrays up to got.size().
  if (got.size() != want.size())
    return ::testing::AssertionFailure() << "size " << got.size() << " != " << want.size();
  std::string diffs;
  for (std::size_t i = 0; i < got.size(); ++i)
    if (got[i] != want[i])
      diffs += " @" + std::to_string(i) + ":" + std::to_string(got[i]) + "!=" + std::to_string(want[i]);
  if (diffs.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "differ at" << diffs;
}

// Tests call this before they set their own events, so that each position they leave alone holds
// kNoEvent.
void NoEvents(DayContent& c) {
  for (auto& e : c.events) e = kNoEvent;
}

TEST(EncoderGolden, ManagementKR) {
  ManagementContent c;
  c.versionText = "12820";
  c.versionNo = 60;
  c.cpuNo = "AB1234";
  c.deviceId = 123456;
  c.date = {2016, 8, 25};
  c.time = {9, 30};
  c.gender = 1;
  c.age = 42;
  c.height = 165;
  c.weight = 60;
  c.targetActivityCal = 300;
  c.groupNo = 5;
  c.fixedDisplayItem = 2;
  c.memorySetting = 1;
  c.memoryDays = 240;
  c.consciousIntensitySetting = 3;
  c.consciousDurationSetting = 30;
  c.intensityThreshold = 4;
  // The ring has wrapped: the days run from slot 42 to 240 and on from 1 to 5, so pageNow is below
  // pageStart.
  c.pageStart = 42;
  c.pageEnd = 240;
  c.pageNow = 5;
  c.currentDate = {2016, 9, 1};
  c.currentTime = {18, 45};
  c.batteryLow = 1;
  c.measureStartDate = {2016, 7, 20};
  c.measureStartTime = {8, 15};
  c.weightPound = 132;
  c.weightDecimal = 7;  // not part of the KR layout: must not be written
  // The array counts from 0, so index 41 is the flag of slot 42, where pageStart stands, and 899
  // is the last of the 900. The 255 shows that a flag is written as given and not reduced to 1.
  c.recorded[0] = c.recorded[1] = 1;
  c.recorded[41] = 255;
  c.recorded[899] = 1;
  EXPECT_TRUE(SameBytes(EncodeManagement(Kind::KR, c), Fixture("manage-kr.hex")));
}

TEST(EncoderGolden, ManagementTQ) {
  ManagementContent c;
  c.versionText = "zn200";
  c.versionNo = 3;
  c.errorCode = 2;
  c.cpuNo = "Z98765";
  // A negative number has its top bits set, so this covers the sign as well as the width of the
  // field.
  c.deviceId = -1;
  c.date = {2017, 1, 2};
  c.time = {23, 59};
  c.age = 30;
  c.height = 180;
  c.weight = 75;
  c.targetActivityCal = 400;
  // 4660 is 0x1234. Its two bytes differ, so writing them in the wrong order would show.
  c.groupNo = 4660;
  c.keyLock = 1;
  c.memoryDays = 120;
  c.standbySetting = 1;
  c.consciousIntensitySetting = 5;
  c.consciousDurationSetting = 10;
  c.intensityThreshold = 6;
  c.pageStart = 1;
  c.pageEnd = 10;
  c.pageNow = 10;
  c.currentDate = {1999, 12, 31};
  c.currentTime = {7, 5};
  c.measureStartDate = {2017, 1, 1};
  c.unitFlag = 1;
  c.weightPound = 165;
  c.weightDecimal = 5;
  for (int n = 0; n < 10; ++n) c.recorded[n] = 1;
  c.intensityLower = 4;
  c.intensityUpper = 9;
  c.targetTime = 60;
  c.pace = 75;
  c.targetStep = 10000;
  c.displayItem = 2;
  c.targetSelect = 1;
  c.dailyWeightSelect = 1;
  c.dailyWeightTime = {7, 30};
  EXPECT_TRUE(SameBytes(EncodeManagement(Kind::VeroTQ, c), Fixture("manage-tq.hex")));
}

TEST(EncoderGolden, DayKR) {
  DayContent c;
  c.versionNo = 60;
  c.deviceId = 123456;
  c.cpuNo = "AB1234";
  c.sentFlag = 1;
  c.batteryReplaced = 1;
  c.recordTime = 1440;
  c.date = {2016, 8, 25};
  c.weekDay = 4;
  c.gender = 1;
  c.age = 42;
  c.height = 165;
  c.weight = 60;
  c.targetActivityCal = 300;
  c.groupNo = 5;
  c.totalCal = 1800;
  c.activityCal = 250;
  c.steps = 12345;
  // The counts add up to 21600, which is 1440 minutes of 15 epochs each, so this is a consistent
  // full day.
  c.levelCounts = {20000, 800, 300, 200, 150, 100, 30, 15, 4, 1};
  c.microActivity = 1000;
  c.consciousIntensity = 3;
  c.consciousDuration = 30;
  c.consciousCount = 2;
  c.lowBatteryDays = 2;
  NoEvents(c);
  // Position 2 stays empty between set events, so an encoder that stopped at the first gap would
  // lose the two after it. The 24:00 lies past the last time of a day and is still passed to the
  // encoder as it is.
  c.events[0] = {7, 15};
  c.events[1] = {12, 30};
  c.events[3] = {24, 0};
  c.events[4] = {23, 59};
  // Values are set at both ends of the 720, so a shift in position shows at the start or the end.
  // They include 0 and 15, the limits of four bits.
  const std::uint8_t first[] = {3, 11, 0, 1, 10, 0, 15, 15};
  for (int i = 0; i < 8; ++i) c.values[i] = first[i];
  c.values[718] = 1;
  c.values[719] = 2;
  c.unitFlag = 1;
  c.weightPound = 132;
  c.distance = 99;  // not part of the KR layout
  EXPECT_TRUE(SameBytes(EncodeDay(Kind::KR, c), Fixture("day-kr.hex")));
}

// Two tests share this day and compare it with day-tq.hex, so a change here needs the same change
// in that listing.
DayContent TqDay() {
  DayContent c;
  c.versionNo = 5;
  c.deviceId = 123456789;
  c.cpuNo = "Z98765";
  c.settingChanged = 1;
  c.clearKey = 1;
  c.recordTime = 60;
  c.date = {2017, 1, 2};
  c.weekDay = 1;
  c.age = 30;
  c.height = 180;
  c.weight = 75;
  c.targetActivityCal = 400;
  c.groupNo = 4660;
  c.totalCal = 10000;
  // 65535 is the most that 16 bits hold, and 999999 is the highest step count the image builder's
  // test allows.
  c.activityCal = 65535;
  c.steps = 999999;
  // Ten different counts make swapped levels visible. They add up to 55, not the 900 epochs of a
  // 60 minute day: the encoder is given the fields as they are, without the consistency that
  // BuildImage keeps.
  c.levelCounts = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  NoEvents(c);
  c.events[0] = {6, 0};
  const std::uint8_t first[] = {2, 1, 4, 3, 6, 5, 8, 7, 10, 9};
  for (int i = 0; i < 10; ++i) c.values[i] = first[i];
  c.exercise = 123;
  c.dailyWeightSelect = 1;
  c.dailyWeightTime = {7, 30};
  c.weightDecimal = 5;
  c.targetSelect = 1;
  c.intensityLower = 4;
  c.intensityUpper = 9;
  c.targetTime = 60;
  c.accumulationTime = 90;
  c.distance = 123;
  c.pace = 75;
  c.targetStep = 10000;
  c.weightPound = 165;
  return c;
}

TEST(EncoderGolden, DayTQ) { EXPECT_TRUE(SameBytes(EncodeDay(Kind::VeroTQ, TqDay()), Fixture("day-tq.hex"))); }

TEST(EncoderGolden, DayVeroNormalLeavesTheDailyWeightBytesEmpty) {
  Bytes want = Fixture("day-tq.hex");
  // Bytes 475 to 479 are the only difference expected between the two kinds. TqDay does set a
  // daily weight time, so the encoder itself must leave it out for VeroNormal.
  for (int at = 475; at < 480; ++at) want[at] = 0;
  EXPECT_TRUE(SameBytes(EncodeDay(Kind::VeroNormal, TqDay()), want));
}

TEST(EncoderGolden, DayMets) {
  DayContent c;
  c.versionNo = 7;
  c.deviceId = 1;
  c.cpuNo = "METS01";
  c.recordTime = 1440;
  c.date = {2016, 2, 29};
  c.weekDay = 1;
  c.gender = 1;
  c.age = 40;
  c.height = 155;
  c.weight = 55;
  c.targetActivityCal = 200;
  c.groupNo = 1;
  c.totalCal = 1500;
  c.activityCal = 150;
  c.steps = 8000;
  c.levelCounts[0] = 12000;
  c.microActivity = 300;
  NoEvents(c);
  c.events[0] = {8, 0};
  c.targetSelect = 1;
  c.intensityLower = 3;
  c.intensityUpper = 8;
  c.targetTime = 60;
  c.accumulationTime = 45;
  c.distance = 45;
  c.logicSelect = 1;
  c.pace = 70;
  c.targetStep = 8000;
  c.weightPound = 160;
  c.weightDecimal = 2;
  // The values here go up to 255, a whole byte, where the KR day stays within 15.
  const std::uint8_t first[] = {0, 10, 35, 90, 91, 255};
  for (int i = 0; i < 6; ++i) c.values[i] = first[i];
  // The indexes sit on both sides of each third of the 720 values: 239 and 240, then 479 and 480,
  // then the last. Each holds a different number, so a value lost, doubled or moved at one of
  // these borders shows.
  c.values[239] = 17;
  c.values[240] = 42;
  c.values[479] = 43;
  c.values[480] = 44;
  c.values[719] = 45;
  EXPECT_TRUE(SameBytes(EncodeDay(Kind::VeroMets, c), Fixture("day-mets.hex")));
}

}  // namespace
}  // namespace devimage
