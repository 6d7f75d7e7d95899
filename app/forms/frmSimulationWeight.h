/*
 * Declares a dialog that faces two ways: callers see a QDialog, while the step it owns sees a view
 * to call back. The step holds the form and decides; the widgets here are reached by pointer or,
 * for labels, by name. The pointers are null until the constructor has made the controls.
 */
#pragma once
// The weight-loss simulation dialog: binds its controls to the widget-free
// SimulationWeightStep and shows what the step decides.
#include <QDialog>

#include <map>
#include <vector>

#include "forms/FormBase.h"
#include "simulation/SimulationWeightStep.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace gdi {
class SurfaceWidget;
}

extern const FormGeometry kSimulationWeightGeometry;

// The view is inherited privately, so other code cannot use the dialog as one. The step still can,
// because the conversion happens inside the constructor.
class frmSimulationWeight : public QDialog, private SimulationWeightView {
  Q_OBJECT
 public:
  explicit frmSimulationWeight(QWidget* mainWindow = nullptr);

  // Valid as long as the dialog lives. Changes made to the form this way show at the next Refresh.
  SimulationWeightStep& Step() { return step_; }
  bool GetEngFlag() const { return step_.GetEngFlag(); }
  bool GetUnitFlag() const { return step_.GetUnitFlag(); }

 public slots:
  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // SimulationWeightView
  void Refresh() override;
  void SetBusy(bool busy) override;
  void FocusBox(PlanBox box) override;
  void FocusReCalc() override;
  void* BmiChartWindow() override;
  int NameTextWidth(const std::string& text) override;
  int NameRoom() override;
  void ShowPlanChart() override;
  void Tell(const Notice& notice) override;

  void MakeControls();
  void SetCaption();
  void Connect();
  // The typed texts of the plan boxes into the step's form.
  void Pull();
  QLineEdit* Box(PlanBox box) const;

  FormBase base_;
  SimulationWeightStep step_;
  // Holds the read-only "txt" fields as well, since they are labels too. The edit boxes are not in
  // it.
  std::map<std::string, QLabel*> labels_;
  // Throws std::out_of_range for a name that MakeControls made no label for.
  QLabel* L(const char* name) const { return labels_.at(name); }
  std::vector<QLabel*> unitWeight_, unitHeight_, heightInchCaption_, walkCaption_, rapidWalkCaption_;
  QLineEdit *txtStartWeight = nullptr, *txtTargetWeights = nullptr, *txtLossWeight = nullptr;
  QLineEdit *txtStartHeight = nullptr, *txtStartHeightInch = nullptr;
  QDateEdit *dateNow = nullptr, *dateDietStart = nullptr, *dateDietEnd = nullptr;
  QComboBox *cmbDietPeriod = nullptr, *cmbReducedFood = nullptr, *cmbSizeReducedFood = nullptr,
            *cmbFoodUnit = nullptr, *cmbReducedCal = nullptr, *cmbAverage = nullptr, *cmbTargetActKind = nullptr,
            *cmbTarget = nullptr;
  QRadioButton *optReducedDietYes = nullptr, *optReducedDietNo = nullptr;
  // The index is the value the step uses for the choice.
  QRadioButton* optFoodCal[2] = {};
  QRadioButton* optActKind[2] = {};
  QPushButton *btnBack = nullptr, *btnSave = nullptr, *btnGraph = nullptr, *btnCancel = nullptr,
              *btnReCalc = nullptr, *cmdBMI = nullptr;
  QLabel* picIcon = nullptr;
  gdi::SurfaceWidget* pictureContena = nullptr;
  QLabel* imgBmi = nullptr;
  bool checking_ = false;  // a weight box is being checked
};

// The main window's chart view opens the dialog modally, through the
// dialog seam.
void ShowSimulationWeight(QWidget* mainWindow);
