// Byte layout of the chart ring log.
#include <gtest/gtest.h>

#include "GraphLog.h"
#include "TempTree.h"

using vt::test::ReadFile;
using vt::test::TempDir;
using vt::test::WriteFile;

namespace {
// The marker takes 122 bytes with its line end, the same as a record, so it can stand exactly
// where the next record will go.
const std::string kMarker = std::string(119, '=') + std::string(1, '\0') + "\r\n";
// Skips the counter line (eight digits and CR LF, 10 bytes) and then n - 1 records of 120 bytes
// plus CR LF. n counts from 1, so record 2 starts at 10 + 122 = 132.
std::string RecordAt(const std::string& all, int n) { return all.substr(10 + 122 * (n - 1), 120); }
// A full record holds no NUL; find then gives npos and all 120 bytes come back.
std::string Text(const std::string& record) { return record.substr(0, record.find('\0')); }
}  // namespace

TEST(GraphLog, FirstEntryCounterRecordAndMarker) {
  TempDir dir;
  const std::string log = dir / "graph.log";
  ASSERT_EQ(writeLog(log, "Marlune START %s [%d]", "x.txt", 7), 0);
  const std::string all = ReadFile(log);
  EXPECT_EQ(all.substr(0, 10), "00000001\r\n");
  const std::string entry = Text(RecordAt(all, 1));
  EXPECT_EQ(entry.front(), '[');
  EXPECT_EQ(entry.substr(20, 3), "]  ");  // [yyyy/mm/dd hh:mm:ss]
  EXPECT_EQ(entry.substr(23), "Marlune START x.txt [7]");
  EXPECT_EQ(all.substr(130, 2), "\r\n");
  EXPECT_EQ(all.substr(132, 122), kMarker);
  EXPECT_EQ(all.size(), 254u);

  writeLogCode(log.c_str(), 340);
  const std::string two = ReadFile(log);
  // The second entry overwrites the first marker at 132, and a new marker follows at 254.
  EXPECT_EQ(two.substr(0, 8), "00000002");
  EXPECT_EQ(Text(RecordAt(two, 2)).substr(23), "CODE = [340]");
  EXPECT_EQ(two.substr(10 + 122 * 2, 122), kMarker);
}

TEST(GraphLog, LongEntriesTakeWholeRecords) {
  TempDir dir;
  const std::string log = dir / "graph.log";
  // 23 characters of stamp + 217 = exactly 240: two records, no empty third.
  writeLog(log, "%s", std::string(217, 'a').c_str());
  const std::string all = ReadFile(log);
  EXPECT_EQ(all.substr(0, 8), "00000002");
  // 23 characters of stamp and 97 of the letters fill record 1, which leaves exactly 120 for
  // record 2.
  EXPECT_EQ(Text(RecordAt(all, 1)).size(), 120u);
  EXPECT_EQ(RecordAt(all, 2), std::string(120, 'a'));
  EXPECT_EQ(all.substr(10 + 122 * 2, 122), kMarker);
}

TEST(GraphLog, CounterWrapsAfterTheLastRecord) {
  TempDir dir;
  const std::string log = dir / "graph.log";
  WriteFile(log, "00100000\r\n");
  writeLog(log, "after wrap");
  const std::string all = ReadFile(log);
  // After record 100000 the next entry goes to record 1, not to 100001.
  EXPECT_EQ(all.substr(0, 10), "00000001\r\n");
  EXPECT_EQ(Text(RecordAt(all, 1)).substr(23), "after wrap");
  EXPECT_EQ(all.substr(132, 122), kMarker);

  EXPECT_EQ(writeLog(dir / "no_such_folder/graph.log", "x"), 1);
}
