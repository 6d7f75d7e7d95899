/*
 * Takes the place of the main window and logs what it is asked as text, in one list, so that a
 * test can compare the whole order of start-up or shutdown. Simple arguments are joined to the
 * name after a blank, as in "StartPolling 500". The receive state, the window rectangle and the
 * progress dialog's inputs are kept in fields instead.
 */
#pragma once
// A main window that records what the start-up and shutdown ask of it.
#include <functional>
#include <string>
#include <vector>

#include "mainwin/TerminalView.h"

class RecordingTerminalView : public TerminalView {
 public:
  void ShowSplash() override {
    calls.push_back("ShowSplash");
    // Runs while the caller is still inside ShowSplash, so a test can look at or change things at
    // that moment.
    if (onSplash) onSplash();
  }
  void SpeakLanguage(const std::string& code) override { calls.push_back("SpeakLanguage " + code); }
  void SetReceiveEnabled(bool enabled) override { receiveEnabled = enabled; }
  void StartSubclass() override { calls.push_back("StartSubclass"); }
  void EndSubclass() override { calls.push_back("EndSubclass"); }
  void PlaceWindow(const WindowRectTwips& r) override {
    calls.push_back("PlaceWindow");
    rect = r;
  }
  void SetMenuCaptions() override { calls.push_back("SetMenuCaptions"); }
  void ApplyCommonLook() override { calls.push_back("ApplyCommonLook"); }
  void LoadScreenResources() override { calls.push_back("LoadScreenResources"); }
  void SetSortMenuCheck(std::int16_t order) override { calls.push_back("SetSortMenuCheck " + std::to_string(order)); }
  void SetListColumns() override { calls.push_back("SetListColumns"); }
  void OpenChartViewOfUser(const std::string& id, const UserInfo&) override { calls.push_back("OpenChartView " + id); }
  void ShowUserListScreen(const std::string& caption) override { calls.push_back("ShowUserList " + caption); }
  void FollowUserListSelection() override { calls.push_back("FollowUserListSelection"); }
  void StartPolling(int ms) override { calls.push_back("StartPolling " + std::to_string(ms)); }
  void StopPolling() override { calls.push_back("StopPolling"); }
  void ClearChartCache() override { calls.push_back("ClearChartCache"); }
  JobStatus RunProgressDialog(const ProgressDisplay& d, ProgressJobData& job) override {
    calls.push_back("RunProgressDialog");
    display = d;
    // A copy of the job as it was passed in; the caller's own is left unchanged, and the outcome
    // is whatever the test put in progressResult.
    progressJob = job;
    return progressResult;
  }

  std::vector<std::string> calls;
  std::function<void()> onSplash;
  // Starts as true, so a call that disables receiving can be seen.
  bool receiveEnabled = true;
  WindowRectTwips rect;
  ProgressDisplay display;
  ProgressJobData progressJob;
  JobStatus progressResult = JobStatus::Done;
};
