// Whole downloads from the emulated device through the two download
// dialogs into a real database: every model, a follow-up download, and the
// ways a download can break off.
#include <QKeyEvent>
#include <QTimer>

#include "DownloadFixture.h"
#include "device/DXCommon.h"
#include "forms/frmRecvManagement.h"

using devimage::Kind;
using vt::test::DownloadTest;
using vt::test::BlocksRead;
using vt::test::SlotBlocks;

namespace {

constexpr char kUser[] = "U000000001";

// Every image starts on 2026/11/01 and fills its slots from 1, so image.days[n - 1] belongs to
// slot n and a longer image stands for the same device some days later.
devimage::Description Device(Kind kind, int days, const std::string& cpu = "DX0001") {
  devimage::Description d;
  d.kind = kind;
  d.cpuNo = cpu;
  d.days = days;
  d.startDate = {2026, 11, 1};
  d.seed = 7;
  return d;
}

// The block numbers expected on the wire, in reading order. A slot listed twice gives its blocks
// twice, since the order and the repeats are part of what is compared.
std::vector<int> Blocks(Kind kind, std::initializer_list<int> daySlots) {
  std::vector<int> out = {0, 1, 2, 3};  // the management area
  for (int s : daySlots)
    for (int b : SlotBlocks(kind, s)) out.push_back(b);
  return out;
}

std::string StepsOf(const devimage::PlacedDay& day) { return std::to_string(day.content.steps); }

// Eight digits without separators, the form StoredSteps looks for in RAW_MEASUREMENT_DAY.
std::string Ymd(const devimage::PlacedDay& day) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", day.content.date.year, day.content.date.month, day.content.date.day);
  return buf;
}

class RecvDownload : public DownloadTest {
 protected:
  // The stored steps of a day under a receive identifier ("" when none).
  std::string StoredSteps(const std::string& receiveId, const std::string& day) {
    // The cast makes the text a plain whole number, so it can be compared directly with what
    // StepsOf gives.
    return Scalar("SELECT CAST(STEP_COUNT AS INTEGER) FROM [DAY_MEASUREMENT] WHERE RECEIVE_ID = '" + receiveId +
                  "' AND RAW_MEASUREMENT_DAY = '" + day + "'");
  }
  int TotalRows(const std::string& table) { return std::stoi(Scalar("SELECT count(*) FROM [" + table + "]")); }

  // A first download of ten days, completed, as the ground a later one
  // stands on.
  std::string FirstDownload(Kind kind) {
    // The device is local and is gone on return, so the caller can plug in a longer image. The
    // user must be registered beforehand.
    const auto image = devimage::BuildImage(Device(kind, 10));
    PluggedDevice device(image.memory);
    // EXPECT rather than ASSERT, because an ASSERT cannot be used in a function that returns a
    // value; a failed download shows up here and the test runs on.
    EXPECT_EQ(Download(), kTrue);
    return LastReceiveId();
  }
};

class EveryModel : public RecvDownload, public ::testing::WithParamInterface<Kind> {};

TEST_P(EveryModel, RegisteredDeviceIsStoredDayByDayUnderItsUser) {
  const Kind kind = GetParam();
  const auto image = devimage::BuildImage(Device(kind, 14));
  RegisterUser(kUser, "DX0001");
  PluggedDevice device(image.memory);

  const Flag done = Download();
  ASSERT_EQ(done, kTrue) << BoxesText();
  EXPECT_TRUE(boxes_.Shown().empty()) << BoxesText();
  EXPECT_EQ(dialogsShown_, (std::vector<std::string>{"frmRecvManagement", "frmRecvData"}));

  const std::string id = LastReceiveId();
  // Stops here when there is no proper identifier, since the counts and lookups below all depend
  // on it.
  ASSERT_EQ(id.size(), 10u);
  EXPECT_EQ(Count("RECEIVE_HISTORY", id), 1);
  EXPECT_EQ(Count("DAY_MEASUREMENT", id), 14);
  EXPECT_EQ(Count("TIME_MEASUREMENT_BLOCK", id), 14);
  for (const auto& day : image.days) EXPECT_EQ(StoredSteps(id, Ymd(day)), StepsOf(day)) << Ymd(day);
  EXPECT_EQ(UserField(kUser, "LAST_PAGE"), "14");
  EXPECT_EQ(UserField(kUser, "LAST_RECEIVE_ID"), id);
  // Slot 1 appears twice because the management dialog reads it as the start day and the plan then
  // reads it again as its first slot.
  EXPECT_EQ(GetCurrentUserID(), kUser);
  EXPECT_EQ(IsScreenJob(), kTrue);
  EXPECT_TRUE(ContextEmpty());

  // Management area, current day, start day, then the plan's slots in order.
  EXPECT_EQ(BlocksRead(device),
            Blocks(kind, {14, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
}

INSTANTIATE_TEST_SUITE_P(Models, EveryModel,
                         ::testing::Values(Kind::KR, Kind::VeroNormal, Kind::VeroMets, Kind::VeroTQ, Kind::VeroZN));

TEST_F(RecvDownload, FollowUpStoresOnlyTheNewDayAndTheRereadLastDay) {
  RegisterUser(kUser, "DX0001");
  const std::string first = FirstDownload(Kind::VeroNormal);
  ASSERT_EQ(Count("DAY_MEASUREMENT", first), 10);

  // The first download left LAST_PAGE at 10, so with this setting the plan covers slots 10 and 11
  // only. Slot 10 moves from the first download to the second, leaving 9 days there and 2 here: 11
  // in all, none stored twice.
  Config("DOWNLOAD", "DOWNLOAD_DATA_RANGE", "1");  // plan from the user's last page
  const auto image = devimage::BuildImage(Device(Kind::VeroNormal, 11));
  PluggedDevice device(image.memory);
  ASSERT_EQ(Download(), kTrue);
  EXPECT_TRUE(boxes_.Shown().empty());

  const std::string second = LastReceiveId();
  ASSERT_NE(second, first);
  EXPECT_EQ(Count("DAY_MEASUREMENT", second), 2);
  EXPECT_EQ(Count("TIME_MEASUREMENT_BLOCK", second), 2);
  // The day in progress at the first download gave way to its full re-read.
  EXPECT_EQ(Count("DAY_MEASUREMENT", first), 9);
  EXPECT_EQ(Count("TIME_MEASUREMENT_BLOCK", first), 9);
  EXPECT_EQ(StoredSteps(first, Ymd(image.days[9])), "");
  EXPECT_EQ(StoredSteps(second, Ymd(image.days[9])), StepsOf(image.days[9]));
  EXPECT_EQ(StoredSteps(second, Ymd(image.days[10])), StepsOf(image.days[10]));
  EXPECT_EQ(UserField(kUser, "LAST_PAGE"), "11");
  // The current day (11) and the start day (1) are still read first, though neither read belongs
  // to the plan, which is 10 and 11.
  EXPECT_EQ(BlocksRead(device), Blocks(Kind::VeroNormal, {11, 1, 10, 11}));
}

// A follow-up download that breaks off on its second day slot (slot 11),
// after it has stored the re-read day of slot 10.
struct BreakOff {
  const char* name;
  const char* fault;  // "" none
  int cancelAtProgress;
  // The message boxes in the order they appear; empty when the download must end silently.
  std::vector<std::string> keys;
};

class BrokenDownload : public RecvDownload, public ::testing::WithParamInterface<BreakOff> {};

TEST_P(BrokenDownload, EndsWithItsMessageAndLeavesTheEarlierDaysAsTheyWere) {
  const BreakOff& c = GetParam();
  RegisterUser(kUser, "DX0001");
  const std::string first = FirstDownload(Kind::VeroNormal);
  // Taken before the second download, while only one row has page 10. The same query afterwards
  // shows whether the original day survived its replacement.
  const std::string stepsOfDay10 = Scalar("SELECT STEP_COUNT FROM [DAY_MEASUREMENT] WHERE PAGE = '10'");
  // Drops whatever the first download showed, so that the keys compared below belong to the broken
  // one alone.
  boxes_.Clear();

  Config("DOWNLOAD", "DOWNLOAD_DATA_RANGE", "1");
  // Twelve days, not eleven: the management dialog reads the current day and the start day, here
  // slots 12 and 1. With eleven days slot 11 would be the current day, and the fault would strike
  // before the day download began.
  const auto image = devimage::BuildImage(Device(Kind::VeroNormal, 12));
  std::vector<std::string> faults;
  // The fault sits on the second block of slot 11, so the day breaks off partly read, after slot
  // 10 has been read in full.
  if (*c.fault) faults.push_back(std::string(c.fault) + ":block=" + std::to_string(SlotBlocks(Kind::VeroNormal, 11)[1]));
  PluggedDevice device(image.memory, faults);
  const Flag stored = Download([&](QDialog& dialog) {
    // The callback runs for both dialogs; without the name test the cancel could end the
    // management dialog instead.
    if (c.cancelAtProgress > 0 && dialog.objectName() == "frmRecvData") CancelAtProgress(dialog, c.cancelAtProgress);
  });

  EXPECT_EQ(stored, kFalse);
  EXPECT_EQ(boxes_.Keys(), c.keys);
  // Counts over the whole tables catch rows left under the second download's identifier, which a
  // count for the first one would miss.
  EXPECT_EQ(TotalRows("RECEIVE_HISTORY"), 1);
  EXPECT_EQ(TotalRows("DAY_MEASUREMENT"), 10);
  EXPECT_EQ(TotalRows("TIME_MEASUREMENT_BLOCK"), 10);
  EXPECT_EQ(Count("DAY_MEASUREMENT", first), 10);
  EXPECT_EQ(Scalar("SELECT STEP_COUNT FROM [DAY_MEASUREMENT] WHERE PAGE = '10'"), stepsOfDay10);
  EXPECT_EQ(UserField(kUser, "LAST_PAGE"), "10");
  EXPECT_EQ(UserField(kUser, "LAST_RECEIVE_ID"), first);
  EXPECT_TRUE(ContextEmpty());
}

// Both device faults show the day download's own message and then the general one; a cancel shows
// none. The stored data must come out the same in all three cases.
INSTANTIATE_TEST_SUITE_P(
    Ways, BrokenDownload,
    ::testing::Values(BreakOff{"Unplugged", "unplug", 0, {"DDWN-C-0002", "COMN-C-0001"}},
                      BreakOff{"ChecksumStorm", "bad-checksum", 0, {"DDWN-C-0002", "COMN-C-0001"}},
                      BreakOff{"Cancelled", "", 1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// While the download's dialogs are open the shared context names the
// download; only a day download stored to its end makes its user current.
TEST_F(RecvDownload, OnlyAFinishedDayDownloadMakesItsUserCurrent) {
  RegisterUser(kUser, "DX0001");
  const auto image = devimage::BuildImage(Device(Kind::VeroNormal, 4));
  std::vector<std::string> seenDuringDays;
  const auto watch = [&](QDialog& dialog) {
    if (dialog.objectName() == "frmRecvData") seenDuringDays = {GetReceiveID(), GetReceiveCPUNo(), GetReceiveUserID()};
  };
  {
    // The management dialog reads slots 4 and 1 of this device, so a fault in slot 2 first strikes
    // in the day download. The context is then filled in but the days are not complete, which is
    // the state that must not make the user current.
    PluggedDevice device(image.memory, {"unplug:block=" + std::to_string(SlotBlocks(Kind::VeroNormal, 2)[0])});
    EXPECT_EQ(Download(watch), kFalse);
    EXPECT_EQ(GetCurrentUserID(), "");
    EXPECT_TRUE(ContextEmpty());
  }
  // An ASSERT, because the elements are indexed next and the list stays empty if the day dialog
  // never opened.
  ASSERT_EQ(seenDuringDays.size(), 3u);
  EXPECT_FALSE(seenDuringDays[0].empty());
  EXPECT_EQ(seenDuringDays[1], "DX0001");
  EXPECT_EQ(seenDuringDays[2], kUser);

  PluggedDevice device(image.memory);
  EXPECT_EQ(Download(watch), kTrue);
  EXPECT_EQ(seenDuringDays[0], LastReceiveId());
  EXPECT_EQ(GetCurrentUserID(), kUser);
  EXPECT_TRUE(ContextEmpty());
}

TEST_F(RecvDownload, EscapeWhileReadingIsACancelAndClosingBeforeTheStepRollsBack) {
  RegisterUser(kUser, "DX0001");
  const auto image = devimage::BuildImage(Device(Kind::VeroNormal, 6));
  {
    PluggedDevice device(image.memory);
    EXPECT_EQ(Download([](QDialog& dialog) {
                if (dialog.objectName() != "frmRecvData") return;
                auto* bar = dialog.findChild<QProgressBar*>("progressTransfer");
                // The slot runs inside the bar's change of value, while the download is still
                // going on. sendEvent delivers the key at once, so Escape arrives in the middle of
                // the reading and not after it; a posted event would wait for the event loop.
                QObject::connect(bar, &QProgressBar::valueChanged, &dialog, [&dialog](int v) {
                  if (v != 2) return;
                  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                  QCoreApplication::sendEvent(&dialog, &escape);
                });
              }),
              kFalse);
    EXPECT_TRUE(boxes_.Shown().empty());
    // Neither count can be negative, so a sum of 0 means that both tables are empty.
    EXPECT_EQ(TotalRows("RECEIVE_HISTORY") + TotalRows("DAY_MEASUREMENT"), 0);
    EXPECT_TRUE(ContextEmpty());
  }
  {
    // The day download closed by the window manager before it ever ran.
    PluggedDevice device(image.memory);
    EXPECT_EQ(Download([](QDialog& dialog) {
                if (dialog.objectName() == "frmRecvData") dialog.reject();
              }),
              kFalse);
    EXPECT_EQ(TotalRows("RECEIVE_HISTORY") + TotalRows("DAY_MEASUREMENT"), 0);
    EXPECT_TRUE(ContextEmpty());
  }
}

TEST_F(RecvDownload, AWindowTheScreenNeverShowsStillRunsItsStep) {
  PlugNothing();
  frmRecvManagement dialog;
  // Qt treats the dialog as shown but puts nothing on the screen, so a step that waited for the
  // window to appear there would never start.
  dialog.setAttribute(Qt::WA_DontShowOnScreen);
  // Were the step never to run, the window would be closed unanswered.
  QTimer::singleShot(20000, &dialog, [&dialog] { dialog.reject(); });
  platform::RunModal(dialog);
  // These are the boxes of a missing device, the same as in the NoDevice case below, so they prove
  // that the step ran and the timer did not end the dialog.
  EXPECT_EQ(boxes_.Keys(), (std::vector<std::string>{"COMN-I-0001", "COMN-C-0001"}));
}

TEST_F(RecvDownload, DayInProgressWithoutItsWeightIsSkippedAndLeavesTheProfileAlone) {
  RegisterUser(kUser, "DX0001");
  auto image = devimage::BuildImage(Device(Kind::VeroNormal, 5));
  // The tenths byte of the weight of the last day (the end page): 255.
  image.memory[static_cast<std::size_t>(devimage::SlotFirstBlock(Kind::VeroNormal, 5)) * 248 + 480] = 255;
  PluggedDevice device(image.memory);
  ASSERT_EQ(Download(), kTrue);
  const std::string id = LastReceiveId();
  EXPECT_EQ(Count("DAY_MEASUREMENT", id), 4);
  // Together with the count of 4 this shows that the skipped day used up no sequence number.
  EXPECT_EQ(Scalar("SELECT max(CAST(SEQ_NUM AS INTEGER)) FROM [DAY_MEASUREMENT]"), "4");
  const std::string storedWeight = Scalar("SELECT WEIGHT_KG FROM [DAY_MEASUREMENT] WHERE SEQ_NUM = '4'");
  // The profile keeps the weight of the last day that was stored, not a value made from the
  // unusable one.
  EXPECT_EQ(UserField(kUser, "WEIGHT_KG"), storedWeight);
  // The last page still moves to 5 although that day was not stored. A later download that goes on
  // from the last page starts at slot 5 and so reads the day again.
  EXPECT_EQ(UserField(kUser, "LAST_PAGE"), "5");
}

// The device's reads in the management dialog: management area (blocks 0-3),
// the current day (slot 4 of a four-day device) and the start day (slot 1).
enum class BadRead { None, Management, CurrentDay, StartDay };

struct ManagementRoad {
  const char* name;
  Kind kind;
  bool plugged;
  bool registered;
  bool unknownVersion;
  // With "0" a KR device is turned away with the same message as an unknown model.
  const char* dxKr;  // DX_TEST DX_KR
  BadRead badRead;   // a read that meets a checksum storm
  int cancelAtProgress;
  std::vector<std::string> keys;
};

class ManagementEnd : public RecvDownload, public ::testing::WithParamInterface<ManagementRoad> {};

TEST_P(ManagementEnd, EndsWithItsMessageAndNothingStored) {
  const ManagementRoad& c = GetParam();
  // Raw files are switched on so that the empty folder checked at the end means something; with
  // saving off it could be empty for that reason alone.
  Config("SYSTEM", "SAVE_RAW_DATA", "1");
  Config("DX_TEST", "DX_KR", c.dxKr);
  if (c.registered) RegisterUser(kUser, "DX0001");
  auto d = Device(c.kind, 4);
  d.unknownVersion = c.unknownVersion;
  std::vector<std::string> faults;
  // Block 0 is a real block of the management area, so "no fault" has to be -1. The slot numbers 4
  // and 1 hold only because the device is built with four days.
  const int badBlock = c.badRead == BadRead::Management  ? 1
                       : c.badRead == BadRead::CurrentDay ? SlotBlocks(c.kind, 4)[0]
                       : c.badRead == BadRead::StartDay   ? SlotBlocks(c.kind, 1)[0]
                                                          : -1;
  if (badBlock >= 0) faults.push_back("bad-checksum:block=" + std::to_string(badBlock));
  // A pointer, because the device exists only in some cases and must stay plugged in beyond the
  // branch that creates it, until the download has ended.
  std::unique_ptr<PluggedDevice> device;
  if (c.plugged) {
    device = std::make_unique<PluggedDevice>(devimage::BuildImage(d).memory, faults);
  } else {
    PlugNothing();
  }

  EXPECT_EQ(Download([&](QDialog& dialog) {
              if (c.cancelAtProgress > 0) CancelAtProgress(dialog, c.cancelAtProgress);
            }),
            kFalse);
  EXPECT_EQ(boxes_.Keys(), c.keys);
  // The day dialog must not open at all: each of these ends is decided in the management dialog.
  EXPECT_EQ(dialogsShown_, std::vector<std::string>{"frmRecvManagement"});
  EXPECT_EQ(TotalRows("RECEIVE_HISTORY") + TotalRows("DAY_MEASUREMENT"), 0);
  EXPECT_TRUE(ContextEmpty());
  EXPECT_TRUE(std::filesystem::is_empty(db_->Tree().Root() / "data" / "raw"));
}

// A failed read shows the message of its own stage and then the general one, a refused model shows
// a single warning, and a cancel shows nothing. The cancel comes at progress 3, while the start
// day is being read.
INSTANTIATE_TEST_SUITE_P(
    Roads, ManagementEnd,
    ::testing::Values(
        ManagementRoad{"NoDevice", Kind::VeroNormal, false, true, false, "0", BadRead::None, 0,
                       {"COMN-I-0001", "COMN-C-0001"}},
        ManagementRoad{"UnknownModel", Kind::VeroNormal, true, true, true, "0", BadRead::None, 0, {"MDWN-W-0003"}},
        ManagementRoad{"ModelKRNotAdmitted", Kind::KR, true, true, false, "0", BadRead::None, 0, {"MDWN-W-0003"}},
        ManagementRoad{"ManagementAreaUnreadable", Kind::VeroNormal, true, true, false, "0", BadRead::Management, 0,
                       {"MDWN-C-0001", "COMN-C-0001"}},
        ManagementRoad{"CurrentDayUnreadable", Kind::VeroNormal, true, true, false, "0", BadRead::CurrentDay, 0,
                       {"MDWN-C-0003", "COMN-C-0001"}},
        ManagementRoad{"StartDayUnreadable", Kind::VeroNormal, true, true, false, "0", BadRead::StartDay, 0,
                       {"MDWN-C-0004", "COMN-C-0001"}},
        ManagementRoad{"CancelledDuringTheStartDay", Kind::VeroNormal, true, true, false, "0", BadRead::None, 3, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
