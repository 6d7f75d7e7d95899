#pragma once
// The plan chart window: binds its controls to SimulationGraphStep.
#include <QDialog>
#include <QSize>

#include <map>
#include <string>

#include "forms/FormBase.h"
#include "simulation/SimulationGraphStep.h"

class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
namespace gdi {
class SurfaceWidget;
}

extern const FormGeometry kSimulationGraphGeometry;

class frmSimulationGraph : public QDialog, private SimulationGraphView {
  Q_OBJECT
 public:
  // `dialog` is what the weight-loss dialog shows; the window's frame opens
  // where that dialog's frame (of size `dialogFrame`) stands, centred over
  // the main window's.
  frmSimulationGraph(const PlanSummaryInputs& dialog, QWidget* mainWindow, QSize dialogFrame);

  SimulationGraphStep& Step() { return step_; }

 public slots:
  void done(int result) override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Refresh() override;
  void* ChartWindow() override;
  void Tell(const Notice& notice) override;

  FormBase base_;
  SimulationGraphStep step_;
  std::map<std::string, QLabel*> labels_;
  QRadioButton* optDays[2] = {};
  QPushButton *cmdPrevious = nullptr, *cmdNext = nullptr, *cmdBack = nullptr;
  QDateEdit *dateChartFrom = nullptr, *dateChartTo = nullptr;
  gdi::SurfaceWidget* pictureContena = nullptr;
  QLabel* imgChart = nullptr;
};
