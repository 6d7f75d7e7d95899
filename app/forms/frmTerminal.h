#pragma once
// The main window: its load runs the program's start-up, its close the
// orderly shutdown (mainwin/TerminalStartup, TerminalShutdown); its two
// screens, menus and toolbar follow mainwin/TerminalScreen, its layout
// mainwin/MainWindowLayout. This class only binds the window's controls.
#include <QMainWindow>
#include <map>

#include "forms/FormBase.h"
#include "forms/TerminalControls.h"
#include "forms/WindowPlacement.h"
#include "mainwin/ChartWindowView.h"
#include "mainwin/DevicePolling.h"
#include "mainwin/ScreenView.h"
#include "mainwin/TerminalChart.h"
#include "mainwin/TerminalScreen.h"
#include "mainwin/TerminalShutdown.h"
#include "mainwin/TerminalView.h"

class QAction;
class QMenu;
class QTimer;

class frmTerminal : public QMainWindow,
                    public TerminalView,
                    public ScreenView,
                    public PollingView,
                    public ChartWindowView {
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
  TerminalScreen& Screen() { return screen_; }
  TerminalChart& Chart() { return chart_; }
  const TerminalControls& Controls() const { return c_; }

  // The layout of the window for the current screen (public: the screen
  // switches and the window procedure call it).
  void Form_Resize();
  // Redraws the chart in the chart view (drawn by the chart view).
  void ReDrawChart();
  // The paint of the chart area: the chart library shows its chart again.
  void Form_Paint();
  // The menu item or menu of the name ("mnuNewUser" ...), or null.
  QAction* MenuItem(const std::string& name) const;

  // TerminalView
  void ShowSplash() override;
  void SpeakLanguage(const std::string& languageCode) override;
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
  JobStatus RunProgressDialog(const ProgressDisplay& display, ProgressJobData& job) override;

  // ScreenView
  void ShowUserItems(const std::vector<UserListItem>& items) override;
  void SelectUserItem(int index, bool focus) override;
  void ShowGroupItem(const std::optional<GroupInfo>& group) override;
  void ShowGroupName(const std::string& name) override;
  void SetWindowCaption(const std::string& caption) override;
  void ShowScreenPanels(const std::string& screen) override;
  void SetMenuEnabled(const MenuEnabled& menus) override;
  void SetToolButtonsEnabled(const ToolButtonsEnabled& buttons) override;
  void SetPrintEnabled(bool enabled) override;
  void SetSortChecks(std::int16_t order) override;
  float UserNameLabelWidth() override;
  std::string HonorificCaption() override;
  float MeasureText(const std::string& text) override;
  void SetUserNameText(const std::string& text) override;
  void LayOut() override { Form_Resize(); }
  void FocusPeriodArea() override;
  void RunDialog(DialogCommand dialog) override;
  void QuitProgram() override;
  void InitChartView() override { chart_.InitChartView(); }
  void ResetChartDates(const std::string& today, const std::string& rangeEnd) override;
  void SetDefaultDataRange(bool show) override { chart_.SetDefaultDataRange(show); }
  void DrawCurrentChart() override { chart_.DrawChart(chart_.GetChartType()); }
  void PrintReport() override { chart_.PrintReport(); }

  // PollingView (SetReceiveEnabled and StopPolling serve both views)
  bool IsMinimized() const override { return isMinimized(); }
  void FollowDevicePresence() override { screen_.FollowDevicePresence(); }
  void StartPolling() override;
  void ClearUserNameLabel() override { screen_.SetUserNameLabel("", false); }
  void RefreshUserList() override;
  void OpenChartView() override { screen_.OpenChartView(); }
  void PrepareChartViewReceive() override;
  Flag RunAutomaticDownload() override;
  void RunReceiveCommand() override;

  // ChartWindowView
  std::string ChartUserId() override;
  std::string ChartFromDate() override;
  std::string ChartToDate() override;
  void SetChartDates(const std::string& from, const std::string& to) override;
  RangePickers RangeDates() override;
  void SetRangeDates(const RangePickers& range) override;
  std::string ShownDate(const std::string& date) override;
  std::string FromCaption() override;
  std::string ToCaption() override;
  void SetRangeLabels(const std::string& range, const std::string& oneDay) override;
  void ShowDateControls(const DateControlsShown& shown) override;
  void ShowChartArea(bool shown) override;
  void SetChartAreaEnabled(bool enabled) override;
  void LayOutChartArea() override;
  void ShowWaitPicture(bool shown) override;
  void SetDrawingHeightFactor(int factor) override;
  void* ChartWindow() override;
  void SetButtonDown(const std::string& button, bool down) override;
  void UseExercisePeriodPictures(bool exercise) override;
  void ShowTitle(const std::string& store) override;
  void EnableChartButtons(bool enabled) override;
  void EnableChartView(bool enabled) override;
  void SetBusyPointer(bool busy) override;
  bool ChoosePrinter() override;
  void RunSimulation() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void MakeMenus();
  void ConnectControls();
  void ConnectChartView();
  void PlaceChartArea();
  PictureButton* ChartButton(const std::string& name) const;

  TerminalControls c_;
  std::map<std::string, QAction*> menu_;
  QTimer* timerPolling = nullptr;
  TerminalState state_;
  TerminalScreen screen_{*this, state_};
  TerminalChart chart_{*this};
  FramePlacement place_;
  bool loaded_ = false;
  bool unloaded_ = false;
  bool sessionEnding_ = false;
  bool closingByCode_ = false;
};
