/*
 * Shows the plan chart and its summary, and passes user actions on to SimulationGraphStep. The
 * window keeps no plan state of its own: clicks and mouse events go to step_, and Refresh copies
 * the step's form into the controls. The step reaches the window through the privately inherited
 * SimulationGraphView, for redrawing, the chart surface and notices. Load must therefore wait
 * until the controls exist.
 */
#include "forms/frmSimulationGraph.h"

#include <QDateEdit>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "forms/FormLook.h"
#include "forms/SimulationControls.h"
#include "forms/WindowPlacement.h"
#include "gdi/SurfaceWidget.h"

using namespace simforms;

namespace {

// Lets the table below be written in pixels at 15 twips each, so P(760) gives 11400.
constexpr int P(int pixels) { return pixels * 15; }

// Every label that the constructor or Refresh looks up with labels_.at must be listed here, since
// at throws for a name that is not in the map.
const char* const kLabels[] = {"lblChartFrom", "lblChartTo", "lblDateRange", "lblDietStart", "txtDietStart",
                               "lblNow", "txtNow", "lblDietGoalDate", "txtDietEnd", "lblWeight_0",
                               "txtWeightStart", "txtWeighNow", "txtWeightEnd", "lblHeight_0", "txtHeightStart",
                               "txtHeightNow", "txtHeightEnd", "lblBMI_0", "txtBMIStart", "txtBMIEnd", "lblKeika",
                               "txtBMINow"};

QDate ToQDate(CalendarDate d) { return QDate(d.Year(), d.Month(), d.Day()); }

}  // namespace

// The window is 600 pixels high, so the date range controls at top 700 lie below its visible area.
// The summary is a grid with columns at 120, 280 and 440 and rows 22 pixels apart from 452 to 540.
const FormGeometry kSimulationGraphGeometry{
    P(760), P(600),
    {
        {"optDays_2", P(8), P(8), P(96), P(30)},
        {"optDays_3", P(108), P(8), P(96), P(30)},
        {"cmdPrevious", P(216), P(8), P(40), P(30)},
        {"lblDateRange", P(262), P(14), P(410), P(20)},
        {"cmdNext", P(712), P(8), P(40), P(30)},
        {"lblChartFrom", P(8), P(700), P(10), P(10)},
        {"dateChartFrom", P(20), P(700), P(10), P(10)},
        {"lblChartTo", P(40), P(700), P(10), P(10)},
        {"dateChartTo", P(60), P(700), P(10), P(10)},
        {"pictureContena", P(8), P(44), P(744), P(400)},
        {"lblDietStart", P(120), P(452), P(150), P(20)},
        {"lblNow", P(280), P(452), P(150), P(20)},
        {"lblDietGoalDate", P(440), P(452), P(150), P(20)},
        {"txtDietStart", P(120), P(474), P(150), P(20)},
        {"txtNow", P(280), P(474), P(150), P(20)},
        {"txtDietEnd", P(440), P(474), P(150), P(20)},
        {"lblWeight_0", P(8), P(496), P(100), P(20)},
        {"txtWeightStart", P(120), P(496), P(150), P(20)},
        {"txtWeighNow", P(280), P(496), P(150), P(20)},
        {"txtWeightEnd", P(440), P(496), P(150), P(20)},
        {"lblHeight_0", P(8), P(518), P(100), P(20)},
        {"txtHeightStart", P(120), P(518), P(150), P(20)},
        {"txtHeightNow", P(280), P(518), P(150), P(20)},
        {"txtHeightEnd", P(440), P(518), P(150), P(20)},
        {"lblBMI_0", P(8), P(540), P(100), P(20)},
        {"txtBMIStart", P(120), P(540), P(150), P(20)},
        {"txtBMIEnd", P(440), P(540), P(150), P(20)},
        {"lblKeika", P(8), P(566), P(100), P(20)},
        {"txtBMINow", P(120), P(566), P(150), P(20)},
        {"cmdBack", P(600), P(556), P(152), P(36)},
    }};

// step_ receives *this while the control pointers are still null, so nothing may call back into
// the view before the controls below are made.
frmSimulationGraph::frmSimulationGraph(const PlanSummaryInputs& dialog, QWidget* mainWindow, QSize dialogFrame)
    : QDialog(mainWindow), base_(*this, kSimulationGraphFormName, kSimulationGraphSection, DialogFlag::Untouched),
      step_(*this, dialog, ChartSubjectFromSharedState()) {
  for (const char* name : kLabels) labels_[name] = MakeLabel(this, name);
  labels_["lblDateRange"]->setAlignment(Qt::AlignCenter);
  optDays[0] = MakeOption(this, "optDays_2", "");
  optDays[1] = MakeOption(this, "optDays_3", "");
  cmdPrevious = MakeButton(this, "cmdPrevious", "<");
  cmdNext = MakeButton(this, "cmdNext", ">");
  cmdBack = MakeButton(this, "cmdBack", "");
  dateChartFrom = MakeDatePicker(this, "dateChartFrom");
  dateChartTo = MakeDatePicker(this, "dateChartTo");
  // The pickers stay hidden, yet Refresh keeps their dates in step with the chart's range.
  dateChartFrom->hide();
  dateChartTo->hide();
  pictureContena = new gdi::SurfaceWidget(this);
  pictureContena->setObjectName("pictureContena");
  // A child of the chart surface, so its geometry is relative to that surface and it lies on top
  // of it.
  imgChart = new QLabel(pictureContena);
  imgChart->setObjectName("imgChart");
  base_.Place(kSimulationGraphGeometry);
  base_.ApplyCommonLook();

  // Captions and pictures of the window's section.
  setWindowTitle(QString::fromStdString(base_.Text("CAPTION_TITLE")));
  SetBackgroundPicture(this, kSimulationGraphSection, "IMAGE_IMGSIMULATION");
  SetIniPicture(this, "VB_COMMON", "FORM_ICON");
  const std::pair<const char*, const char*> captions[] = {
      {"lblDietStart", "CAPTION_STARTINGDAY"}, {"lblNow", "CAPTION_TODAY"},  {"lblDietGoalDate", "CAPTION_ENDINGDAY"},
      {"lblKeika", "CAPTION_KEIKA"},           {"lblWeight_0", "CAPTION_WEIGHT"}, {"lblHeight_0", "CAPTION_HEIGHT"},
      {"lblBMI_0", "CAPTION_BMI"},             {"lblChartFrom", "CAPTION_FROM"}, {"lblChartTo", "CAPTION_TO"}};
  for (const auto& [name, key] : captions) SetText(labels_.at(name), base_.Text(key));
  SetText(optDays[0], base_.Text("CAPTION_ONE"));
  SetText(optDays[1], base_.Text("CAPTION_SIX"));
  SetText(cmdBack, base_.Text("CAPTION_CHANGE_PLAN"));
  base_.SetPicture(cmdBack, "IMG_CHANGE_PLAN");
  base_.SetPicture(optDays[0], "IMG_ONE");
  base_.SetPicture(optDays[1], "IMG_SIX");
  base_.SetPicture(cmdPrevious, "IMG_PREVIOUS");
  base_.SetPicture(cmdNext, "IMG_NEXT");

  // Uses clicked, which setChecked does not emit, so Refresh can select an option without sending
  // the step another view change.
  connect(optDays[0], &QRadioButton::clicked, this, [this] { step_.ViewClicked(PlanView::Month); });
  connect(optDays[1], &QRadioButton::clicked, this, [this] { step_.ViewClicked(PlanView::SixMonths); });
  connect(cmdNext, &QPushButton::clicked, this, [this] { step_.Next(); });
  connect(cmdPrevious, &QPushButton::clicked, this, [this] { step_.Previous(); });
  connect(cmdBack, &QPushButton::clicked, this, [this] { reject(); });

  // Comes last among the set-up steps because Refresh and ChartWindow dereference the controls
  // created above.
  step_.Load();
  // Without a main window there is nothing to centre over, and the window keeps its default
  // position.
  if (mainWindow) MoveFrameCentredOver(*this, *mainWindow, dialogFrame);
}

// Rewrites the controls from the step's current form, so it can be called again after any change.
// The texts are held as pointers into that form, which outlives the loop. One height string fills
// all three height columns, and txtBMINow shows the summary's change text.
void frmSimulationGraph::Refresh() {
  const SimulationGraphForm& f = step_.Form();
  const PlanSummary& s = f.summary;
  const std::pair<const char*, const std::string*> texts[] = {
      {"lblDateRange", &f.dateRange}, {"txtDietStart", &s.dietStart},  {"txtDietEnd", &s.dietEnd},
      {"txtNow", &s.now},             {"txtWeightStart", &s.weightStart}, {"txtWeighNow", &s.weightNow},
      {"txtWeightEnd", &s.weightEnd}, {"txtHeightStart", &s.height},  {"txtHeightNow", &s.height},
      {"txtHeightEnd", &s.height},    {"txtBMIStart", &s.bmiStart},   {"txtBMIEnd", &s.bmiEnd},
      {"txtBMINow", &s.change}};
  for (const auto& [name, text] : texts) SetText(labels_.at(name), *text);
  for (int i = 0; i < 2; ++i) {
    const QSignalBlocker block(optDays[i]);
    // True for exactly one button: in the Month view i = 0 gives true == true and i = 1 gives true
    // == false; in the six-month view the two results swap.
    optDays[i]->setChecked((f.view == PlanView::Month) == (i == 0));
  }
  // Until a range has been laid, the pickers keep the dates they have.
  if (f.rangeLaid) {
    SetDate(dateChartFrom, ToQDate(f.range.from));
    SetDate(dateChartTo, ToQDate(f.range.to));
  }
  cmdPrevious->setEnabled(f.previousEnabled);
  cmdNext->setEnabled(f.nextEnabled);
  // Fits the picture label to the surface's current size before the file is shown in it.
  imgChart->setGeometry(0, 0, pictureContena->width(), pictureContena->height());
  ShowPictureFile(imgChart, f.picture);
}

void* frmSimulationGraph::ChartWindow() { return pictureContena->Handle(); }

// The step is told the window's size, not the pointer position. Qt brings here the presses on the
// window itself and those its child controls leave unhandled.
void frmSimulationGraph::mousePressEvent(QMouseEvent* event) {
  step_.MousePressed(width(), height());
  QDialog::mousePressEvent(event);
}

void frmSimulationGraph::mouseReleaseEvent(QMouseEvent* event) {
  step_.MouseReleased(width(), height());
  QDialog::mouseReleaseEvent(event);
}

// The Back button's reject and the title bar's close both arrive here, so the form is unloaded
// before the dialog ends whichever is used.
void frmSimulationGraph::done(int result) {
  base_.Unload();
  QDialog::done(result);
}

void frmSimulationGraph::Tell(const Notice& notice) { ShowNotice(notice); }
