#pragma once
// The main window's controls, made once with their names and designed
// sizes, and the tables that say which picture of the resource INI each
// control and store takes.
#include <QPixmap>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

class QDateEdit;
class QLabel;
class PictureButton;
class UserIconList;
class QTreeWidget;
namespace gdi {
class SurfaceWidget;
}

// The window's inner area: draws the background picture at its top-left
// corner on the window's back colour.
class ClientArea : public QWidget {
 public:
  explicit ClientArea(QWidget* parent);
  void SetBackground(const QPixmap& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap background_;
};

struct TerminalControls {
  ClientArea* client = nullptr;
  QTreeWidget* lvGroupList = nullptr;
  UserIconList* lvUserList = nullptr;
  std::vector<QLabel*> lblGroupName;
  QLabel* lblUserNickName = nullptr;
  QLabel* lblNameLength = nullptr;  // measures text widths, never shown
  QLabel* lblSama = nullptr;        // the honorific's caption, never shown
  QLabel* lblChartFrom = nullptr;
  QLabel* lblChartTo = nullptr;
  QLabel* lblDispChartRange = nullptr;
  QLabel* lblDispChartOneday = nullptr;
  QLabel* lblKara = nullptr;
  QLabel* picFooter = nullptr;
  QLabel* picDateBtnArea = nullptr;
  QLabel* picPeriodArea = nullptr;
  QLabel* picGraph = nullptr;
  QWidget* pictureContena = nullptr;
  gdi::SurfaceWidget* pictureContents = nullptr;
  QLabel* WaitPicture = nullptr;
  QLabel* lblWait = nullptr;
  QLabel* imgSelectGraph = nullptr;
  QLabel* imgGraphBtn = nullptr;
  QLabel* picGraphBtn = nullptr;
  QDateEdit* dtDateStart = nullptr;
  QDateEdit* dtDateEnd = nullptr;
  QDateEdit* dateChartFrom = nullptr;
  QDateEdit* dateChartTo = nullptr;
  PictureButton* btnBack = nullptr;
  PictureButton* btnUserNew = nullptr;
  PictureButton* btnUserEdit = nullptr;
  PictureButton* btnReceive = nullptr;
  PictureButton* btnPrint = nullptr;
  PictureButton* btnSimulation = nullptr;
  std::vector<PictureButton*> chartViewButtons;  // period, navigation, update and chart-kind buttons
  std::map<std::string, QLabel*> stores;         // hidden images holding pictures, by name
  std::vector<QWidget*> chartPanels;  // shown in the chart view only
};

// Makes every control inside the window's inner area.
TerminalControls MakeTerminalControls(QWidget* window);

// Loads the pictures, captions, tooltips and colours of the resource INI
// for the window-size class into the controls (the window's own icon and
// background excepted).
void LoadTerminalPictures(TerminalControls& c, const std::string& sizeClass);

// Twips from pixels and back for the layout.
float PixelsToTwipsF(int pixels);
int TwipsToPixelsRounded(float twips);
