#pragma once
// The main window: its load runs the program's start-up, its close the
// orderly shutdown (mainwin/TerminalStartup, TerminalShutdown); this class
// only binds the window's controls to those sequences.
#include <QMainWindow>

#include "forms/FormBase.h"
#include "mainwin/TerminalShutdown.h"
#include "mainwin/TerminalView.h"

class QLabel;
class QPushButton;
class QTimer;
class QTreeWidget;

class frmTerminal : public QMainWindow, public TerminalView {
  Q_OBJECT
 public:
  explicit frmTerminal(QWidget* parent = nullptr);
  ~frmTerminal() override;

  // The load: false when start-up ended the program.
  bool Load();
  // Quit: closes the window as the close box does (the database is compacted).
  void Quit();
  // Closes the window from the program's own code: no compaction. Any
  // other close (close box, system menu, the window manager) is the user's.
  void CloseFromCode();
  const TerminalState& State() const { return state_; }

  // TerminalView
  void ShowSplash() override;
  void SetReceiveEnabled(bool enabled) override;
  void StartSubclass() override;
  void EndSubclass() override;
  void PlaceWindow(const WindowRectTwips& rect) override;
  void SetMenuCaptions() override;
  void ApplyCommonLook() override;
  void LoadScreenResources() override;
  void SetSortMenuCheck(std::int16_t order) override;
  void SetListColumns() override;
  void OpenChartViewOfUser(const std::string& userId, const UserInfo& user) override;
  void ShowUserListScreen(const std::string& caption) override;
  void FollowUserListSelection() override;
  void StartPolling(int intervalMs) override;
  void StopPolling() override;
  void ClearChartCache() override;
  std::int32_t RunProgressDialog(const ProgressDisplay& display, ProgressJobData& job) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* pictureContents = nullptr;
  QTreeWidget* lvGroupList = nullptr;
  QTreeWidget* lvUserList = nullptr;
  QLabel* lblGroupName0 = nullptr;
  QLabel* lblUserNickName = nullptr;
  QPushButton* btnReceive = nullptr;
  QTimer* timerPolling = nullptr;
  TerminalState state_;
  bool loaded_ = false;
  bool unloaded_ = false;
  bool sessionEnding_ = false;
  bool closingByCode_ = false;
};
