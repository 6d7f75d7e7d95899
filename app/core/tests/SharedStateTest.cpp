/*
 * Checks the values that the program's parts share through free setters and getters: the start
 * values, the questions derived from them, and that stored data comes back unchanged. The state
 * belongs to the process and not to an object, so the tests hold only if it is cleared between
 * them.
 */
#include <gtest/gtest.h>

#include "core/QVCommon.h"

// Clearing on both sides protects a test from what ran before it and later tests in the same
// process from what it leaves behind.
class SharedStateTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSharedStateForTests(); }
  void TearDown() override { ResetSharedStateForTests(); }
};

TEST_F(SharedStateTest, StartsEmptyAndFalse) {
  EXPECT_EQ(GetScreenState(), "");
  EXPECT_EQ(GetListState(), "");
  EXPECT_EQ(GetCurrentUserID(), "");
  EXPECT_EQ(GetCurrentGroupID(), "");
  EXPECT_EQ(GetConfigPath(), "");
  EXPECT_EQ(GetReceiveID(), "");
  EXPECT_EQ(GetSortOrder(), 0);
  EXPECT_EQ(GetInitFlag(), kFalse);
  EXPECT_EQ(GetDeviceConnected(), kFalse);
  EXPECT_EQ(IsScreenUserSelect(), kFalse);
  EXPECT_EQ(IsScreenJob(), kFalse);
  // This question is put in the negative, so the cleared state answers kTrue where the other flags
  // answer kFalse.
  EXPECT_EQ(IsNoDialogOpen(), kTrue);
  EXPECT_EQ(IsUserListBusy(), kFalse);
  // Filled beforehand so that a getter which left its outputs alone would be noticed; the same
  // goes for "stale" below.
  std::string from = "x", to = "y";
  GetChartPeriod(from, to);
  EXPECT_EQ(from, "");
  EXPECT_EQ(to, "");
  UserInfo u;
  u.FIRST_NAME = "stale";
  GetDeviceUserInfo(u);
  EXPECT_EQ(u.FIRST_NAME, "");
  EXPECT_EQ(u.ICONINDEX, 0);
}

TEST_F(SharedStateTest, ScreenStatesCompareExactly) {
  // The last three fields are the expected answers. "S_JOBSELECT" begins with "S_JOB" yet must not
  // count as it, and a change of case or a trailing blank makes the state unknown to all three
  // questions.
  struct Case {
    const char* state;
    Flag userSelect, job, jobSelect;
  } cases[] = {
      {"S_USERSELECT", kTrue, kFalse, kFalse}, {"S_JOB", kFalse, kTrue, kFalse},
      {"s_job", kFalse, kFalse, kFalse},       {"S_JOB ", kFalse, kFalse, kFalse},
      {"S_JOBSELECT", kFalse, kFalse, kTrue},  {"S_TOP", kFalse, kFalse, kFalse},
  };
  for (const auto& c : cases) {
    SetScreenState(c.state);
    EXPECT_EQ(GetScreenState(), c.state);
    EXPECT_EQ(IsScreenUserSelect(), c.userSelect) << c.state;
    EXPECT_EQ(IsScreenJob(), c.job) << c.state;
    EXPECT_EQ(IsScreenJobSelect(), c.jobSelect) << c.state;
  }
}

TEST_F(SharedStateTest, DialogOpenFlagAnyNonZeroCountsAsOpen) {
  SetDialogOpen(kTrue);
  EXPECT_EQ(IsNoDialogOpen(), kFalse);
  SetDialogOpen(kFalse);
  EXPECT_EQ(IsNoDialogOpen(), kTrue);
  // The getter must return the number as given, while the question only tells open from closed.
  SetDialogOpen(1);  // stored as given, still counts as open
  EXPECT_EQ(GetDialogOpen(), 1);
  EXPECT_EQ(IsNoDialogOpen(), kFalse);
}

TEST_F(SharedStateTest, PairsAndTextsKeepWhatWasStored) {
  // ID and name go in with one call and come out through two getters, so a pair cannot be half
  // updated by its caller.
  SetCurrentGroup("G000000001", "Default");
  SetCurrentUser("U000000007", "Hana");
  SetChartPeriod("2024/01/01", "2024/01/07");
  SetReceiveUserID("U000000007");
  SetReceiveCPUNo("A1B2C3");
  // Kept as plain text with its backslashes; no such file has to exist.
  SetReceiveRawFile("..\\data\\raw\\R000000001.bin");
  SetReceiveID("R000000001");
  SetSortOrder(3);
  SetCallerForm("FORM_NEWCPU");
  SetLanguage("1");
  SetScreenSizeClass("2");
  SetListState("STATE_GROUPSELECT");
  SetStartupUserID("U000000002");
  EXPECT_EQ(GetCurrentGroupID(), "G000000001");
  EXPECT_EQ(GetCurrentGroupName(), "Default");
  EXPECT_EQ(GetCurrentUserID(), "U000000007");
  EXPECT_EQ(GetCurrentUserName(), "Hana");
  std::string from, to;
  GetChartPeriod(from, to);
  EXPECT_EQ(from, "2024/01/01");
  EXPECT_EQ(to, "2024/01/07");
  EXPECT_EQ(GetReceiveUserID(), "U000000007");
  EXPECT_EQ(GetReceiveCPUNo(), "A1B2C3");
  EXPECT_EQ(GetReceiveRawFile(), "..\\data\\raw\\R000000001.bin");
  EXPECT_EQ(GetReceiveID(), "R000000001");
  EXPECT_EQ(GetSortOrder(), 3);
  EXPECT_EQ(GetCallerForm(), "FORM_NEWCPU");
  EXPECT_EQ(GetLanguage(), "1");
  EXPECT_EQ(GetScreenSizeClass(), "2");
  EXPECT_EQ(GetListState(), "STATE_GROUPSELECT");
  EXPECT_EQ(GetStartupUserID(), "U000000002");

  // The fixture relies on this reset, so it is tested here on one text and one number that were
  // really set.
  ResetSharedStateForTests();
  EXPECT_EQ(GetCurrentUserID(), "");
  EXPECT_EQ(GetSortOrder(), 0);
}

TEST_F(SharedStateTest, DeviceUserIsKeptAsACopy) {
  UserInfo in;
  in.USER_ID = "U000000003";
  in.FIRST_NAME = "Ken";
  in.ICONINDEX = 7;
  in.WEIGHT_KG = "60";
  SetDeviceUserInfo(in);
  // Changing the caller's struct after the call must not reach the stored user. The second half
  // checks the other direction: a change to a fetched struct must not show up in the next fetch.
  in.FIRST_NAME = "changed after storing";

  UserInfo out;
  GetDeviceUserInfo(out);
  EXPECT_EQ(out.FIRST_NAME, "Ken");
  EXPECT_EQ(out.ICONINDEX, 7);
  EXPECT_EQ(out.WEIGHT_KG, "60");
  out.USER_ID = "changed copy";
  UserInfo again;
  GetDeviceUserInfo(again);
  EXPECT_EQ(again.USER_ID, "U000000003");
}
