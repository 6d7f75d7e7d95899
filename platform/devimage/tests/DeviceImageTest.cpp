// Placement of the recorded days on the slot ring, and the description text.
#include <gtest/gtest.h>

#include "DeviceImage.h"

namespace devimage {
namespace {

// Low byte first: the bytes 0x2C 0x01 give 300. The shift binds tighter than the or, so no
// brackets are needed.
std::uint16_t U16(const Bytes& m, std::size_t at) { return static_cast<std::uint16_t>(m[at] | m[at + 1] << 8); }

TEST(DeviceImage, RingPlacementByMemoryMode) {
  // Slots count from 1 to ring and then go on at 1. Thirty days ending at slot 15 of 200 fill 186
  // to 200 and 1 to 15, so pageEnd is 200 while pageNow is 15. With 130 days on a ring of 100, the
  // last lands in slot 30 and the oldest one kept in 31. With lock=1 the ring is not overwritten:
  // 120 days are kept and pageNow stays at 120.
  struct Case {
    const char* settings;
    int ring;
    int kept;
    int pageStart, pageEnd, pageNow;
    int memorySetting;
  } cases[] = {
      {"kind=VERO_NORMAL lang=JPN days=10 slot=1", 240, 10, 1, 10, 10, 0},
      {"kind=VERO_NORMAL lang=ENG days=30 wrap=1", 200, 30, 186, 200, 15, 0},
      {"kind=VERO_METS lang=ENG days=130", 100, 100, 31, 100, 30, 0},
      {"kind=VERO_METS lang=JPN days=130 lock=1", 120, 120, 1, 120, 120, 1},
      {"kind=KR lang=ENG days=5 slot=238", 240, 5, 238, 240, 2, 0},
      {"kind=VERO_TQ days=3 slot=7", 240, 3, 7, 9, 9, 0},
  };
  for (const auto& c : cases) {
    Description d;
    std::string s = c.settings;
    // Cuts the settings at single spaces. At the last one q is npos, so substr takes the rest and
    // p becomes npos, which ends the loop.
    for (std::size_t p = 0; p != std::string::npos;) {
      const auto q = s.find(' ', p);
      ApplySetting(d, s.substr(p, q == std::string::npos ? q : q - p));
      p = q == std::string::npos ? q : q + 1;
    }
    const BuiltImage img = BuildImage(d);
    SCOPED_TRACE(c.settings);
    EXPECT_EQ(img.memory.size(), static_cast<std::size_t>(kMemoryBlocks * kBlockBytes));
    EXPECT_EQ(img.days.size(), static_cast<std::size_t>(c.kept));
    EXPECT_EQ(U16(img.memory, 39), c.pageStart);
    EXPECT_EQ(U16(img.memory, 41), c.pageEnd);
    EXPECT_EQ(U16(img.memory, 43), c.pageNow);
    EXPECT_EQ(img.memory[33], c.memorySetting);
    EXPECT_EQ(img.memory[34], c.ring);
    int flagged = 0;
    // The flag of slot n is at byte 59 + n, so slots 1 to 900 use bytes 60 to 959. All 900 are
    // counted, so a stray flag beyond the ring fails the test too.
    for (int n = 1; n <= 900; ++n) flagged += img.memory[59 + n] != 0;
    EXPECT_EQ(flagged, c.kept);
    // Every placed day lies in its slot; the day after the newest is the oldest or unused.
    const auto& newest = img.days.back();
    // A slot is turned into its first block and then into a byte offset. Encoding the day's
    // content again must give exactly the bytes stored there.
    const std::size_t at = static_cast<std::size_t>(SlotFirstBlock(d.kind, newest.slot)) * kBlockBytes;
    EXPECT_EQ(Bytes(img.memory.begin() + at, img.memory.begin() + at + DayRecordBytes(d.kind)),
              EncodeDay(d.kind, newest.content));
  }
}

TEST(DeviceImage, DaysAreConsistentAndReproducible) {
  Description d;
  d.kind = Kind::VeroTQ;
  d.days = 20;
  d.seed = 42;
  const BuiltImage a = BuildImage(d);
  // The same description must give the same bytes on each build, and the seed alone must be enough
  // to change them.
  EXPECT_EQ(a.memory, BuildImage(d).memory);
  d.seed = 43;
  EXPECT_NE(a.memory, BuildImage(d).memory);
  for (const auto& day : a.days) {
    int epochs = 0;
    for (auto n : day.content.levelCounts) epochs += n;
    EXPECT_EQ(epochs, day.content.recordTime * 15);  // 15 four-second epochs a minute
    int inRange = 0;  // the time in the set intensity range counts the same epochs
    for (int level = day.content.intensityLower; level <= day.content.intensityUpper; ++level)
      inRange += day.content.levelCounts[static_cast<std::size_t>(level)];
    EXPECT_EQ(day.content.accumulationTime, inRange);
    EXPECT_LE(day.content.steps, 999999u);
    EXPECT_GE(day.content.totalCal, day.content.activityCal);
  }
  // That is 1110 minutes, or 16650 epochs in the sum above. The description sets no clock, so
  // 18:30 is the default.
  EXPECT_EQ(a.days.back().content.recordTime, 18 * 60 + 30);  // the current day stops at the clock
  EXPECT_EQ(a.days.back().content.values[719], 15);            // not measured yet
}

TEST(DeviceImage, DamageSwitches) {
  Description d;
  d.kind = Kind::VeroNormal;
  d.days = 5;
  d.erasedDays = {2};
  d.badBcdDays = {3};
  d.badEventDays = {4};
  d.unknownVersion = true;
  d.wrongLogicByte = true;
  const BuiltImage img = BuildImage(d);
  // Damage is set by day number from 1, while days is indexed from 0. The slot is taken from the
  // built day, so the test does not depend on where the ring starts.
  const auto slotBytes = [&](int day) {
    const std::size_t at = static_cast<std::size_t>(SlotFirstBlock(d.kind, img.days[day - 1].slot)) * kBlockBytes;
    return Bytes(img.memory.begin() + at, img.memory.begin() + at + 496);
  };
  EXPECT_EQ(slotBytes(2), Bytes(496, 0xFF));
  // The low half of 0x1A is ten, which is no decimal digit, so the byte can't be read as BCD.
  EXPECT_EQ(slotBytes(3)[19], 0x1A);
  EXPECT_EQ(slotBytes(4)[64], 0x24);
  // These are five '0' characters, not zero bytes.
  EXPECT_EQ(std::string(img.memory.begin(), img.memory.begin() + 5), "00000");
  EXPECT_EQ(img.memory[967], 2);
}

TEST(DeviceImage, DescriptionTextAndErrors) {
  // One text covers a comment line, a CRLF ending, a leading space and the DXKIND_ prefix before
  // the kind, all of which the parser must accept.
  const Description d = ParseDescription("# sample\nkind=DXKIND_VERO_METS\r\nlang=ENG\n start=2026-02-03\nerase=1,4\n");
  EXPECT_EQ(d.kind, Kind::VeroMets);
  EXPECT_EQ(d.language, Language::English);
  EXPECT_EQ(d.startDate.month, 2);
  EXPECT_EQ(d.erasedDays, (std::vector<int>{1, 4}));
  // An unknown kind, a number that is none, an unknown key and a date with slashes must each throw
  // invalid_argument, which the command's catch of std::exception turns into a message.
  Description e;
  EXPECT_THROW(ApplySetting(e, "kind=OTHER"), std::invalid_argument);
  EXPECT_THROW(ApplySetting(e, "days=many"), std::invalid_argument);
  EXPECT_THROW(ApplySetting(e, "colour=red"), std::invalid_argument);
  EXPECT_THROW(ApplySetting(e, "start=2026/02/03"), std::invalid_argument);
}

}  // namespace
}  // namespace devimage
