// The download's bookkeeping without a window or a device: page planning,
// the reset test, the roll-back and the replacement of a re-read day.
#include <filesystem>

#include "DownloadFixture.h"
#include "device/RecvBookkeeping.h"
#include "device/RecvManagementStep.h"

using vt::test::DownloadTest;

namespace {

constexpr char kUser[] = "U000000001";

// Fixture that writes the device's shared state and the database rows directly, so each function
// under test meets the state a real download would leave. The helpers only prepare: the user row
// has to come from RegisterUser where a test needs one.
class Bookkeeping : public DownloadTest {
 protected:
  // The device as the management dialog leaves it: records and model.
  void Device(const char* kind, const char* lang, int start, int end, int now, int memorySetting = 0,
              int memoryDays = 240, const std::string& startDay = "2026/11/01") {
    // Kind, language, management record and start record all go into shared state, which
    // CalcReceivePage and IsDeviceReset read without taking them as arguments. A second call
    // within a test therefore replaces the device that the first one described.
    DX_SetKind(kind);
    DX_SetLang(lang);
    FlashManageRecord manage;
    manage.PageStart = start;
    manage.PageEnd = end;
    manage.PageNow = now;
    manage.MemorySetting = memorySetting;
    manage.MemoryDays = memoryDays;
    DX_SetFlashManage(manage);
    // Only the date of the start page's record matters here: it is what gets compared with the day
    // the user has stored for that page.
    FlashDataRecord first;
    first.bcDate = Date(startDay);
    DX_SetFlashDataStart(first);
  }
  // Cuts at fixed positions, so the text must be zero-padded with separators, as in "2026/11/01".
  // The stored form "20261101" would leave nothing at position 8, and std::stoi would throw.
  static DxDateTime Date(const std::string& ymd, int hour = 0) {
    return DxDateTime::FromParts(std::stoi(ymd.substr(0, 4)), std::stoi(ymd.substr(5, 2)), std::stoi(ymd.substr(8, 2)),
                                 hour);
  }
  // An UPDATE, so the user must be registered first; without the row it changes nothing and raises
  // no error.
  void LastDownload(const std::string& lastPage, const std::string& receiveId) {
    db_->Exec("UPDATE [USER] SET LAST_PAGE = '" + lastPage + "', LAST_RECEIVE_ID = '" + receiveId +
              "' WHERE USER_ID = '" + kUser + "'");
  }
  // A stored day with its two-minute block.
  void StoredDay(const std::string& receiveId, int seq, int page, const std::string& day) {
    // The block row gets only the receive identifier and the sequence number, not the page, so
    // SEQ_NUM is its one link to the day. Each call adds two rows, which the RowsOf totals below
    // count on.
    const std::string s = std::to_string(seq), p = std::to_string(page);
    db_->Exec("INSERT INTO [DAY_MEASUREMENT] (RECEIVE_ID, SEQ_NUM, PAGE, USER_ID, MEASUREMENT_DAY, "
              "RAW_MEASUREMENT_DAY) VALUES ('" + receiveId + "', '" + s + "', '" + p + "', '" + kUser + "', '" + day +
              "', '" + day + "')");
    db_->Exec("INSERT INTO [TIME_MEASUREMENT_BLOCK] (RECEIVE_ID, SEQ_NUM) VALUES ('" + receiveId + "', '" + s + "')");
  }
};

struct PlanCase {
  const char* name;
  const char* kind;
  const char* lang;
  int pageStart, pageEnd, pageNow, memorySetting, memoryDays;
  const char* range;        // DOWNLOAD_DATA_RANGE
  bool newlyBound;
  const char* lastPage;     // the user's LAST_PAGE
  const char* storedStart;  // the user's stored day of the start page ("" none)
  // The expected plan. When the end lies below the start, the count runs over the ring's edge:
  // from 230 to 10 in 240 pages it is 11 slots up to page 240 plus 10 from page 1, so 21. A reread
  // of 0 means no stored day is read again.
  int start, end, count, reread;
};

class PagePlan : public Bookkeeping, public ::testing::WithParamInterface<PlanCase> {};

TEST_P(PagePlan, PlansTheSlotsToRead) {
  const PlanCase& c = GetParam();
  RegisterUser(kUser, "DX0001");
  SetReceiveUserID(kUser);
  Config("DOWNLOAD", "DOWNLOAD_DATA_RANGE", c.range);
  Device(c.kind, c.lang, c.pageStart, c.pageEnd, c.pageNow, c.memorySetting, c.memoryDays);
  LastDownload(c.lastPage, "R000000001");
  // The day goes under the same identifier that LastDownload has just written, on the device's
  // start page. Device leaves that page at 2026/11/01, so "20261101" matches it and "20261031"
  // does not.
  if (*c.storedStart) StoredDay("R000000001", 1, c.pageStart, c.storedStart);

  ReceivePagePlan plan;
  ASSERT_EQ(CalcReceivePage(plan, c.newlyBound ? kTrue : kFalse), kTrue);
  EXPECT_EQ(plan.start, c.start);
  EXPECT_EQ(plan.end, c.end);
  EXPECT_EQ(plan.count, c.count);
  EXPECT_EQ(plan.rereadPage, c.reread);
  EXPECT_EQ(plan.HasReread(), c.reread > 0);
  // Planning alone deletes nothing: the old day stays until the new one is in.
  EXPECT_EQ(Count("DAY_MEASUREMENT", "R000000001"), *c.storedStart ? 1 : 0);
}

// The second case goes on from page 12 to 20, which is 9 slots, and page 12 is read again. A new
// binding, the setting "0" or a different start day each bring the plan back to page 1 with no
// reread. The wrapping cases end at pageNow, not pageEnd; the case with memorySetting 1 ends at
// pageEnd 39 although pageNow is 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, PagePlan,
    ::testing::Values(
        PlanCase{"NewlyBound", DXKIND_VERO_NORMAL, DXLANG_JPN, 1, 14, 14, 0, 240, "1", true, "12", "20261101", 1, 14,
                 14, 0},
        PlanCase{"GoesOnFromTheLastPage", DXKIND_VERO_NORMAL, DXLANG_JPN, 1, 20, 20, 0, 240, "1", false, "12",
                 "20261101", 12, 20, 9, 12},
        PlanCase{"ContinuationTestOff", DXKIND_VERO_NORMAL, DXLANG_JPN, 1, 20, 20, 0, 240, "0", false, "12",
                 "20261101", 1, 20, 20, 0},
        PlanCase{"DeviceNoLongerHoldsTheStartDay", DXKIND_VERO_NORMAL, DXLANG_JPN, 1, 20, 20, 0, 240, "1", false,
                 "12", "20261031", 1, 20, 20, 0},
        PlanCase{"LockedFullMemoryEndsAtItsEndPage", DXKIND_VERO_NORMAL, DXLANG_JPN, 10, 39, 50, 1, 30, "1", true,
                 "", "", 10, 39, 30, 0},
        PlanCase{"WrapsRoundTheRing", DXKIND_VERO_NORMAL, DXLANG_JPN, 230, 240, 10, 0, 240, "1", true, "", "", 230,
                 10, 21, 0},
        PlanCase{"WrapsRoundTheSmallEnglishRing", DXKIND_VERO_METS, DXLANG_ENG, 90, 100, 5, 0, 100, "1", true, "",
                 "", 90, 5, 16, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bookkeeping, PlanFailsWhenTheUsersRowCannotBeRead) {
  // This user is never registered, so there is no LAST_PAGE to go on from and the plan has to
  // fail. With the newly bound flag the same state succeeds, because that road does not need the
  // last page.
  SetReceiveUserID("U000000077");
  Config("DOWNLOAD", "DOWNLOAD_DATA_RANGE", "1");
  Device(DXKIND_VERO_NORMAL, DXLANG_JPN, 1, 5, 5);
  ReceivePagePlan plan;
  EXPECT_EQ(CalcReceivePage(plan, kFalse), kFalse);
  EXPECT_EQ(CalcReceivePage(plan, kTrue), kTrue) << "a newly bound device needs no user row";
}

// Each step changes one condition. A stored start day alone is not enough: the last page must be
// there too before the device counts as carrying on. The last three checks keep the mismatching
// device, so their kFalse comes from the empty user, the unknown user and the setting "0".
TEST_F(Bookkeeping, DeviceIsResetUnlessItCarriesOnTheUsersStoredDays) {
  RegisterUser(kUser, "DX0001");
  Config("DOWNLOAD", "DOWNLOAD_DATA_RANGE", "1");
  Device(DXKIND_VERO_NORMAL, DXLANG_JPN, 3, 9, 9);
  EXPECT_EQ(IsDeviceReset(kUser), kTrue) << "nothing stored for the start page";
  StoredDay("R000000001", 1, 3, "20261101");
  EXPECT_EQ(IsDeviceReset(kUser), kTrue) << "stored, but no last page";
  LastDownload("7", "R000000001");
  EXPECT_EQ(IsDeviceReset(kUser), kFalse);
  Device(DXKIND_VERO_NORMAL, DXLANG_JPN, 3, 9, 9, 0, 240, "2026/11/02");
  EXPECT_EQ(IsDeviceReset(kUser), kTrue) << "another day in the start page";
  EXPECT_EQ(IsDeviceReset(""), kFalse);
  EXPECT_EQ(IsDeviceReset("U000000077"), kFalse);
  Config("DOWNLOAD", "DOWNLOAD_DATA_RANGE", "0");
  EXPECT_EQ(IsDeviceReset(kUser), kFalse);
}

TEST_F(Bookkeeping, RollBackRemovesOnlyItsOwnDownloadAndEmptiesTheContext) {
  const std::string raw = (db_->Tree().Root() / "R000000002.bin").string();
  // Gives both downloads six rows: one history row, one history date row, and two days with a
  // block each. The shared context names only the second, so the first shows whether a roll-back
  // reaches too far.
  auto seed = [&] {
    for (const char* id : {"R000000001", "R000000002"}) {
      db_->Exec(std::string("INSERT INTO [RECEIVE_HISTORY] (RECEIVE_ID) VALUES ('") + id + "')");
      db_->Exec(std::string("INSERT INTO [RECEIVE_HISTORY_DATE] (RECEIVE_ID) VALUES ('") + id + "')");
      StoredDay(id, 1, 1, "20261101");
      StoredDay(id, 2, 2, "20261102");
    }
    vt::test::WriteFile(raw, "raw");
    SetReceiveID("R000000002");
    SetReceiveRawFile(raw);
    SetReceiveCPUNo("DX0001");
    SetReceiveUserID(kUser);
  };
  seed();
  CancelReceive(kTrue);
  EXPECT_TRUE(ContextEmpty());
  EXPECT_EQ(RowsOf("R000000002"), 6) << "kept";

  CancelReceive(kFalse);  // the context is empty now: nothing else goes
  EXPECT_EQ(RowsOf("R000000002"), 6);

  // The identifier and raw file are set again because CancelReceive emptied the context; without
  // them ShowReceiveError would have nothing to roll back.
  SetReceiveID("R000000002");
  SetReceiveRawFile(raw);
  ShowReceiveError("");
  EXPECT_EQ(boxes_.Keys(), std::vector<std::string>{"COMN-C-0001"});
  EXPECT_EQ(RowsOf("R000000002"), 0);
  EXPECT_EQ(RowsOf("R000000001"), 6);
  EXPECT_FALSE(std::filesystem::exists(raw));
  EXPECT_TRUE(ContextEmpty());
}

// The roll-back of a download given as an argument takes that download's
// rows and raw file, whatever the shared context names, and leaves the
// shared context as it was.
TEST_F(Bookkeeping, RollBackOfAGivenDownloadIgnoresTheSharedContext) {
  // The shared context below names the other download and another device, so a roll-back that
  // looked there would delete the wrong rows and fail the counts.
  const RecvContext given{"R000000002", (db_->Tree().Root() / "R000000002.bin").string(), "DX0001"};
  for (const char* id : {"R000000001", "R000000002"}) {
    db_->Exec(std::string("INSERT INTO [RECEIVE_HISTORY] (RECEIVE_ID) VALUES ('") + id + "')");
    StoredDay(id, 1, 1, "20261101");
  }
  vt::test::WriteFile(given.rawFile, "raw");
  SetReceiveID("R000000001");
  SetReceiveCPUNo("DX0009");

  EXPECT_TRUE(DeleteAllReceiveData(given));
  EXPECT_EQ(RowsOf("R000000002"), 0);
  EXPECT_FALSE(std::filesystem::exists(given.rawFile));
  EXPECT_EQ(RowsOf("R000000001"), 3) << "the shared context's download stays";

  // Puts one row back so that ShowReceiveError has something to remove. The raw file is already
  // gone, so this roll-back must also work without it.
  db_->Exec("INSERT INTO [RECEIVE_HISTORY] (RECEIVE_ID) VALUES ('R000000002')");
  ShowReceiveError(given, "disk full");
  ASSERT_EQ(boxes_.Shown().size(), 1u);
  EXPECT_EQ(boxes_.Shown()[0].key, "COMN-C-0001");
  EXPECT_NE(boxes_.Shown()[0].text.find("disk full"), std::string::npos);
  EXPECT_EQ(RowsOf("R000000002"), 0);
  EXPECT_EQ(RowsOf("R000000001"), 3);
  EXPECT_EQ(GetReceiveID(), "R000000001");
  EXPECT_EQ(GetReceiveCPUNo(), "DX0009");
}

TEST_F(Bookkeeping, ReplacingTheRereadDayTakesItsRowsAndBlockOnly) {
  StoredDay("R000000001", 1, 11, "20261111");
  StoredDay("R000000001", 2, 12, "20261112");
  StoredDay("R000000003", 1, 12, "20261112");
  ReceivePagePlan plan;
  // Page 12 is sequence number 2 in this download, so the block must be found through the day's
  // SEQ_NUM. R000000003 holds the same page and day, and only the receive identifier keeps it from
  // being deleted.
  plan.rereadReceiveId = "R000000001";
  plan.rereadPage = 12;
  ASSERT_TRUE(ReplaceRereadDay(plan));
  EXPECT_EQ(Scalar("SELECT group_concat(SEQ_NUM) FROM [DAY_MEASUREMENT] WHERE RECEIVE_ID = 'R000000001'"), "1");
  EXPECT_EQ(Scalar("SELECT group_concat(SEQ_NUM) FROM [TIME_MEASUREMENT_BLOCK] WHERE RECEIVE_ID = 'R000000001'"),
            "1");
  EXPECT_EQ(RowsOf("R000000003"), 2);
  EXPECT_TRUE(ReplaceRereadDay(plan)) << "already replaced";
}

TEST_F(Bookkeeping, CurrentDayIsComparedWithTheManagementDayAsACalendarDay) {
  // The hours are there to show that they do not count. Midnight on 12/17 is 23 hours before the
  // first management time, yet not an earlier day; 23:00 on 12/16 is one hour before the second,
  // and is.
  struct Case {
    const char* day;
    int hour;
    const char* manage;
    int manageHour;
    bool before;
  } cases[] = {
      {"2026/12/17", 0, "2026/12/17", 23, false},  // same day, earlier hour
      {"2026/12/16", 23, "2026/12/17", 0, true},
      {"2026/12/18", 0, "2026/12/17", 0, false},
      {"2026/12/31", 0, "2027/01/01", 0, true},   // "12/31/2026" sorts after "01/01/2027" as text
      {"2027/01/02", 0, "2026/12/30", 0, false},  // "01/02/2027" sorts before "12/30/2026" as text
  };
  for (const Case& c : cases) {
    FlashDataRecord day;
    day.bcDate = Date(c.day, c.hour);
    FlashManageRecord manage;
    manage.bcDate = Date(c.manage, c.manageHour);
    EXPECT_EQ(IsCurrentDayBeforeManagementDay(day, manage), c.before) << c.day << " / " << c.manage;
  }
}

}  // namespace
