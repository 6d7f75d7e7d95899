/*
 * Builds the simulation dialog from a table of places, passes the user's actions to step_ and
 * shows the form that step_ keeps. Controls are made, placed, captioned and connected before the
 * step loads, so the step finds them ready when it calls back. The handlers wired in Connect, Back
 * aside, run one round: Pull takes the typed texts into the form, a step method works on the form,
 * Refresh shows the form again. The weight boxes are also checked when they lose the focus,
 * through eventFilter. The step reaches the window through the view methods, for focus, notices,
 * the busy pointer and the plan chart.
 */
#include "forms/frmSimulationWeight.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <tuple>

#include "core/CheckCommon.h"
#include "forms/TextBoxInput.h"
#include "core/QVCommon.h"
#include "db/QVCommon_Records.h"
#include "forms/FormLook.h"
#include "forms/SimulationControls.h"
#include "forms/WindowPlacement.h"
#include "forms/frmSimulationGraph.h"
#include "gdi/SurfaceWidget.h"
#include "widgets/ModalDialogs.h"

using namespace simforms;

namespace {

// Pixels to twips, so the table reads like the picture it lays out.
constexpr int P(int pixels) { return pixels * 15; }

// 320 pixels make 320 * 15 = 4800 twips. The right-hand frames start at kRes - P(4) and run 436
// pixels, so they end at 752 of the form's 760 pixels; a larger value needs a wider form.
constexpr int kRes = P(320);  // left edge of the plan and result columns

}  // namespace

// A row is name, left, top, width and height in twips, relative to the dialog. The names also
// drive the code: MakeControls makes labels from them and L looks labels up by them, so renaming
// or dropping such a row makes a later lookup throw. The rows of 10 by 10 pixels belong to
// controls that stay hidden. lblHeightFeetInch overlaps txtUserHeight, and the form's visibility
// flags decide in Refresh which of them shows.
const FormGeometry kSimulationWeightGeometry{
    P(760), P(600),
    {
        {"frmUserInfo", P(8), P(4), P(300), P(236)},
        {"picIcon", P(16), P(24), P(48), P(48)},
        {"lblUserNames", P(72), P(24), P(228), P(20)},
        {"lblNameLength", P(72), P(300), P(10), P(10)},
        {"lblSex", P(72), P(48), P(80), P(18)},
        {"lblAge", P(156), P(48), P(80), P(18)},
        {"lblDate", P(16), P(80), P(110), P(18)},
        {"txtNow", P(130), P(80), P(120), P(18)},
        {"dateNow", P(130), P(300), P(10), P(10)},
        {"lblUserWeight", P(16), P(100), P(110), P(18)},
        {"txtUserWeight", P(130), P(100), P(50), P(18)},
        {"lblUnitWeight_0", P(182), P(100), P(30), P(18)},
        {"lblUserHeight", P(16), P(120), P(110), P(18)},
        {"txtUserHeight", P(130), P(120), P(50), P(18)},
        {"lblUnitHeight_0", P(182), P(120), P(30), P(18)},
        {"txtHeightInch", P(214), P(120), P(30), P(18)},
        {"lblHeightInch_0", P(246), P(120), P(30), P(18)},
        {"lblHeightFeetInch", P(130), P(120), P(160), P(18)},
        {"lblBMITitle", P(16), P(140), P(110), P(18)},
        {"txtBMI", P(130), P(140), P(50), P(18)},
        {"cmdBMI", P(214), P(138), P(84), P(22)},
        {"lblHelthyRange", P(16), P(162), P(150), P(18)},
        {"lblBMIJdgWeight", P(170), P(162), P(130), P(18)},
        {"Label12", P(16), P(182), P(150), P(18)},
        {"lblWeightDif", P(170), P(182), P(130), P(18)},
        {"lblOverWeight", P(16), P(202), P(284), P(34)},
        {"pictureContena", P(8), P(248), P(300), P(300)},

        {"frmSim", kRes - P(4), P(4), P(436), P(228)},
        {"lblDietStart", kRes + P(8), P(24), P(130), P(20)},
        {"dateDietStart", kRes + P(140), P(22), P(120), P(22)},
        {"lblPeriod", kRes + P(8), P(50), P(130), P(20)},
        {"cmbDietPeriod", kRes + P(140), P(48), P(120), P(22)},
        {"lblDietPeriod", kRes + P(264), P(50), P(10), P(10)},
        {"lblDietGoalDate", kRes + P(8), P(76), P(130), P(20)},
        {"dateDietEnd", kRes + P(140), P(74), P(120), P(22)},
        {"txtDietEnd", kRes + P(266), P(76), P(150), P(20)},
        {"lblStartWeight", kRes + P(8), P(102), P(130), P(20)},
        {"txtStartWeight", kRes + P(140), P(100), P(60), P(22)},
        {"lblUnitWeight_1", kRes + P(204), P(102), P(30), P(20)},
        {"lblStartHeight", kRes + P(8), P(128), P(130), P(20)},
        {"txtStartHeight", kRes + P(140), P(126), P(44), P(22)},
        {"lblUnitHeight_1", kRes + P(186), P(128), P(26), P(20)},
        {"txtStartHeightInch", kRes + P(214), P(126), P(34), P(22)},
        {"lblHeightInch_1", kRes + P(250), P(128), P(26), P(20)},
        {"lblStartBMI", kRes + P(282), P(102), P(80), P(20)},
        {"txtStartBMI", kRes + P(364), P(102), P(60), P(20)},
        {"lblTargetWeights", kRes + P(8), P(154), P(130), P(20)},
        {"txtTargetWeights", kRes + P(140), P(152), P(60), P(22)},
        {"lblUnitWeight_2", kRes + P(204), P(154), P(30), P(20)},
        {"lblTargetBMI", kRes + P(282), P(154), P(80), P(20)},
        {"txtTargetBMI", kRes + P(364), P(154), P(60), P(20)},
        {"lblLossWeight", kRes + P(8), P(180), P(130), P(20)},
        {"txtLossWeight", kRes + P(140), P(178), P(60), P(22)},
        {"lblUnitWeight_3", kRes + P(204), P(180), P(30), P(20)},
        {"lblSetume", kRes + P(8), P(206), P(420), P(20)},

        {"frameReducedDiet", kRes - P(4), P(236), P(436), P(92)},
        {"lblReducedDiet", kRes + P(8), P(254), P(130), P(20)},
        {"optReducedDietYes", kRes + P(140), P(254), P(70), P(20)},
        {"optReducedDietNo", kRes + P(214), P(254), P(70), P(20)},
        {"optFoodCal_0", kRes + P(8), P(278), P(20), P(20)},
        {"cmbReducedFood", kRes + P(30), P(276), P(120), P(22)},
        {"cmbSizeReducedFood", kRes + P(154), P(276), P(70), P(22)},
        {"lblFoodUnit", kRes + P(228), P(278), P(50), P(20)},
        {"cmbFoodUnit", kRes + P(228), P(400), P(10), P(10)},
        {"lblReducedFood_0", kRes + P(280), P(278), P(60), P(20)},
        {"lblFoodCal", kRes + P(342), P(278), P(40), P(20)},
        {"lblCal_0", kRes + P(384), P(278), P(40), P(20)},
        {"optFoodCal_1", kRes + P(8), P(302), P(20), P(20)},
        {"lblReducedFood_1", kRes + P(30), P(302), P(120), P(20)},
        {"cmbReducedCal", kRes + P(154), P(300), P(70), P(22)},
        {"lblCal_1", kRes + P(228), P(302), P(40), P(20)},
        {"lblADay_0", kRes + P(270), P(302), P(80), P(20)},

        {"frmResult", kRes - P(4), P(332), P(436), P(220)},
        {"optActKind_0", kRes + P(8), P(350), P(110), P(20)},
        {"optActKind_1", kRes + P(122), P(350), P(110), P(20)},
        {"btnReCalc", kRes + P(330), P(344), P(96), P(28)},
        {"lblWalk_0", kRes + P(236), P(378), P(60), P(18)},
        {"lblRapidWalk_0", kRes + P(330), P(378), P(100), P(18)},
        {"lblAveActCal", kRes + P(8), P(400), P(120), P(20)},
        {"txtAveActCals", kRes + P(130), P(400), P(46), P(20)},
        {"lblUnitAveActCal_0", kRes + P(178), P(400), P(56), P(20)},
        {"txtAveWalkMin", kRes + P(236), P(400), P(40), P(20)},
        {"lblMin_0", kRes + P(278), P(400), P(24), P(20)},
        {"cmbAverage", kRes + P(300), P(398), P(70), P(22)},
        {"txtAveActMin", kRes + P(372), P(400), P(34), P(20)},
        {"lblMin_1", kRes + P(406), P(400), P(24), P(20)},
        {"lblTargetActMinDay", kRes + P(8), P(426), P(120), P(20)},
        {"txtMoreCal", kRes + P(130), P(426), P(46), P(20)},
        {"lblUnitAveActCal_1", kRes + P(178), P(426), P(56), P(20)},
        {"txtMoreWalkMinDay", kRes + P(236), P(426), P(40), P(20)},
        {"lblMin_2", kRes + P(278), P(426), P(24), P(20)},
        {"cmbTargetActKind", kRes + P(300), P(424), P(70), P(22)},
        {"txtMoreActMinDay", kRes + P(372), P(426), P(34), P(20)},
        {"lblMin_3", kRes + P(406), P(426), P(24), P(20)},
        {"lblTargetActCal", kRes + P(8), P(452), P(120), P(20)},
        {"txtTargetActCals", kRes + P(130), P(452), P(46), P(20)},
        {"lblUnitAveActCal_2", kRes + P(178), P(452), P(56), P(20)},
        {"txtTargetWalkMin", kRes + P(236), P(452), P(40), P(20)},
        {"lblMin_4", kRes + P(278), P(452), P(24), P(20)},
        {"cmbTarget", kRes + P(300), P(450), P(70), P(22)},
        {"txtTargetActMin", kRes + P(372), P(452), P(34), P(20)},
        {"lblMin_5", kRes + P(406), P(452), P(24), P(20)},
        {"lblTargetActMin_0", kRes + P(130), P(478), P(100), P(20)},
        {"txtTargetWalkMinWeek", kRes + P(236), P(478), P(40), P(20)},
        {"lblMin_6", kRes + P(278), P(478), P(24), P(20)},
        {"txtTargetActMinWeek", kRes + P(372), P(478), P(34), P(20)},
        {"lblMin_7", kRes + P(406), P(478), P(24), P(20)},
        {"lblCalcMoreCal", kRes + P(8), P(700), P(10), P(10)},
        {"lblNote", kRes + P(8), P(504), P(420), P(44)},

        {"btnBack", P(8), P(558), P(96), P(34)},
        {"btnCancel", kRes + P(116), P(558), P(96), P(34)},
        {"btnSave", kRes + P(220), P(558), P(96), P(34)},
        {"btnGraph", kRes + P(324), P(558), P(104), P(34)},
    }};

// The step gets this dialog as its view while the controls are still null, so nothing may call the
// view before MakeControls has run. SetCaption needs the filled labels_, and Load comes after
// Connect. The user is read at construction, so a newly opened dialog works for the user who is
// current then.
frmSimulationWeight::frmSimulationWeight(QWidget* mainWindow)
    : QDialog(mainWindow), base_(*this, kSimulationFormName, kSimulationSection, DialogFlag::RaiseAndLower),
      step_(*this, GetCurrentUserID()) {
  MakeControls();
  base_.Place(kSimulationWeightGeometry);
  // The size comes from the geometry, so centring has to wait until the controls and the form are
  // placed.
  CentreOverOwner(*this, mainWindow);
  base_.ApplyCommonLook();
  SetCaption();
  Connect();
  step_.Load();
  // The note keeps its place of 420 by 44 pixels whatever its text, so with this flag set it is
  // drawn in 8 points.
  if (step_.GetEngFlag()) {
    // A copy of the label's own font is changed, which keeps its family and weight.
    QFont f = L("lblNote")->font();
    f.setPointSize(8);
    L("lblNote")->setFont(f);
  }
}

// Makes the controls under the object names that the geometry uses. Labels come early because the
// caption lists below are filled from labels_. The members are plain pointers to child widgets and
// own nothing.
void frmSimulationWeight::MakeControls() {
  for (const char* frame : {"frmUserInfo", "frmSim", "frameReducedDiet", "frmResult"}) {
    auto* g = new QGroupBox(this);
    g->setObjectName(frame);
    g->setProperty("controlKind", "Frame");
    // The controls seen inside a frame are its siblings, not its children. The frame is therefore
    // kept at the bottom of the stack, where it can neither cover them nor take their clicks.
    g->lower();
  }
  for (const ControlPlace& place : kSimulationWeightGeometry.controls) {
    // rfind with start 0 is a prefix test: "lblSex" and "txtNow" pass and become labels, while
    // "dateNow" and "cmdBMI" fail and are made by hand further down.
    const std::string name = place.name;
    if (name.rfind("lbl", 0) == 0 || name.rfind("txt", 0) == 0 || name == "Label12") {
      // These five are typed into, so they become edit boxes below. Without the skip each name
      // would belong to a label and an edit box at once.
      if (name == "txtStartWeight" || name == "txtTargetWeights" || name == "txtLossWeight" ||
          name == "txtStartHeight" || name == "txtStartHeightInch")
        continue;
      labels_[name] = MakeLabel(this, place.name);
    }
  }
  // The index follows the number in the name, so i = 2 gives "lblUnitWeight_2". The order matters
  // for the height lists: Refresh takes entry 0 as the unit beside the user's own height and entry
  // 1 as the one beside the plan's start height.
  for (int i = 0; i < 4; ++i) unitWeight_.push_back(L(("lblUnitWeight_" + std::to_string(i)).c_str()));
  for (int i = 0; i < 2; ++i) unitHeight_.push_back(L(("lblUnitHeight_" + std::to_string(i)).c_str()));
  for (int i = 0; i < 2; ++i) heightInchCaption_.push_back(L(("lblHeightInch_" + std::to_string(i)).c_str()));
  walkCaption_.push_back(L("lblWalk_0"));
  rapidWalkCaption_.push_back(L("lblRapidWalk_0"));
  L("lblNameLength")->setWordWrap(false);
  L("lblNameLength")->hide();
  // Never shown here, though Refresh still writes the form's calcMoreCal into it.
  L("lblCalcMoreCal")->hide();
  L("lblDietPeriod")->hide();
  // Set directly, because the caption table in SetCaption has no row for this label.
  L("lblBMITitle")->setText("BMI");
  // One line, aligned right, so that a heading ends over its minutes column: lblRapidWalk_0 ends
  // at 330 + 100 = 430 pixels from kRes, just as lblMin_1 below it does at 406 + 24.
  for (QLabel* caption : {L("lblWalk_0"), L("lblRapidWalk_0")}) {
    caption->setWordWrap(false);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }

  txtStartWeight = MakeTextBox(this, "txtStartWeight");
  txtTargetWeights = MakeTextBox(this, "txtTargetWeights");
  txtLossWeight = MakeTextBox(this, "txtLossWeight");
  txtStartHeight = MakeTextBox(this, "txtStartHeight");
  txtStartHeightInch = MakeTextBox(this, "txtStartHeightInch");
  // The filter goes on the weight boxes alone. The two height boxes are read by Pull but have no
  // check of their own when the focus leaves them.
  for (QLineEdit* box : {txtStartWeight, txtTargetWeights, txtLossWeight}) box->installEventFilter(this);

  dateNow = MakeDatePicker(this, "dateNow");
  dateNow->hide();
  dateDietStart = MakeDatePicker(this, "dateDietStart");
  dateDietEnd = MakeDatePicker(this, "dateDietEnd");
  cmbDietPeriod = MakeCombo(this, "cmbDietPeriod");
  cmbReducedFood = MakeCombo(this, "cmbReducedFood");
  cmbSizeReducedFood = MakeCombo(this, "cmbSizeReducedFood");
  cmbFoodUnit = MakeCombo(this, "cmbFoodUnit");
  // The list is kept filled by Refresh but stays hidden; the user reads the unit from lblFoodUnit.
  cmbFoodUnit->hide();
  cmbReducedCal = MakeCombo(this, "cmbReducedCal");
  cmbAverage = MakeCombo(this, "cmbAverage");
  cmbTargetActKind = MakeCombo(this, "cmbTargetActKind");
  cmbTarget = MakeCombo(this, "cmbTarget");
  optReducedDietYes = MakeOption(this, "optReducedDietYes", "");
  optReducedDietNo = MakeOption(this, "optReducedDietNo", "");
  // The array index is also the value the step works with: Connect passes it to FoodCalClicked and
  // ActKindClicked, and Refresh compares it with foodCal and actKind. Swapping two buttons would
  // swap their meaning.
  for (int i = 0; i < 2; ++i) {
    optFoodCal[i] = MakeOption(this, i == 0 ? "optFoodCal_0" : "optFoodCal_1", "");
    optActKind[i] = MakeOption(this, i == 0 ? "optActKind_0" : "optActKind_1", "");
  }
  btnBack = MakeButton(this, "btnBack", "");
  btnSave = MakeButton(this, "btnSave", "");
  btnGraph = MakeButton(this, "btnGraph", "");
  btnCancel = MakeButton(this, "btnCancel", "");
  btnReCalc = MakeButton(this, "btnReCalc", "");
  cmdBMI = MakeButton(this, "cmdBMI", "");
  picIcon = MakeLabel(this, "picIcon");
  picIcon->setProperty("controlKind", "Image");
  picIcon->setScaledContents(true);
  // The handle of this surface goes to the step through BmiChartWindow. imgBmi is its child, so it
  // is placed relative to the surface and has no row in the geometry.
  pictureContena = new gdi::SurfaceWidget(this);
  pictureContena->setObjectName("pictureContena");
  imgBmi = new QLabel(pictureContena);
  imgBmi->setObjectName("imgBmi");
  imgBmi->setScaledContents(true);
}

// Fills in texts, colours and pictures from the settings. It relies on labels_ being complete, and
// it runs after ApplyCommonLook so that the common look does not overwrite what is set here.
void frmSimulationWeight::SetCaption() {
  const char* s = kSimulationSection;
  const auto back = [&](QWidget* w, const char* key) {
    const QColor c = ColorFromValue(GetIniBackColor(s, key));
    // A child widget does not paint its palette's window colour unless this is on, so without it
    // the configured colour would not show.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
  };
  back(optReducedDietYes, "BKCOLOUR_OPTREDUCE");
  back(optReducedDietNo, "BKCOLOUR_OPTREDUCE");
  for (int i = 0; i < 2; ++i) {
    back(optFoodCal[i], "BKCOLOUR_OPTFOODCAL");
    back(optActKind[i], "BKCOLOUR_OPTKINDACT");
  }
  setWindowTitle(QString::fromStdString(base_.Text("CAPTION_TITLE")));
  SetBackgroundPicture(this, s, "IMAGE_IMGSIMULATION");
  SetIniPicture(this, "VB_COMMON", "FORM_ICON");
  const struct {
    const char* prefix;
    const char* key;
  } captions[] = {
      {"lblDate", "CAPTION_TODAY"},          {"lblUserWeight", "CAPTION_USER_WEIGHT"},
      {"lblUserHeight", "CAPTION_USER_HEIGHT"}, {"lblHeightInch_", "CAPTION_HEIGHT_UNIT_INCH"},
      {"lblHelthyRange", "MESSAGE_YOUR_HEALTHYWEIGHT1"}, {"lblDietStart", "CAPTION_STARTING_DATE"},
      {"lblPeriod", "CAPTION_PERIOD"},       {"lblDietGoalDate", "CAPTION_ENDING_DATE"},
      {"lblStartWeight", "CAPTION_STARTING_WEIGHT"}, {"lblTargetWeights", "CAPTION_TARGET_WEIGHT"},
      {"lblLossWeight", "CAPTION_LOSS_WEIGHT"}, {"lblReducedDiet", "CAPTION_REDUCEDIET"},
      {"lblADay_", "CAPTION_A_DAY"},         {"lblCal_", "CAPTION_CAL"},
      {"lblReducedFood_", "CAPTION_DAILY_REDUCE"}, {"lblAveActCal", "CAPTION_AVE_ACT_CAL"},
      {"lblTargetActMinDay", "CAPTION_MORE_ACT_CAL"}, {"lblTargetActCal", "CAPTION_TARGET_ACT_CAL"},
      {"lblUnitAveActCal_", "CAPTION_CAL_A_DAY"}, {"lblWalk_", "CAPTION_WALK"},
      {"lblRapidWalk_", "CAPTION_SPEED_WALK"}, {"lblMin_", "CAPTION_MIN"},
      {"lblTargetActMin_", "CAPTION_WEEK"},  {"lblNote", "NOTE"},
      {"lblStartBMI", "CAPTION_START_BMI"},  {"lblTargetBMI", "CAPTION_TARGET_BMI"},
      {"Label12", "CAPTION_WEIGHT_DIF"},     {"lblSetume", "CAPTION_SETUME"},
  };
  for (const auto& c : captions) {
    const std::string prefix = c.prefix;
    // A prefix that ends in "_" stands for a control array: "lblMin_" captions lblMin_0 to
    // lblMin_7. Any other entry must equal the whole name. The underscore also keeps
    // "lblTargetActMin_" from catching lblTargetActMinDay, which has its own text. An entry that
    // matches no label is passed over without notice.
    const bool group = prefix.back() == '_';
    for (auto& [name, label] : labels_) {
      if (group ? name.rfind(prefix, 0) == 0 : name == prefix) SetText(label, base_.Text(c.key));
    }
  }
  SetText(optReducedDietYes, base_.Text("CAPTION_DIET_YES"));
  SetText(optReducedDietNo, base_.Text("CAPTION_DIET_NO"));
  SetText(optActKind[0], base_.Text("CAPTION_METS"));
  SetText(optActKind[1], base_.Text("CAPTION_RMR"));
  SetText(cmdBMI, base_.Text("CAPTION_BMI_BUTTON"));
  for (auto [button, key, caption] :
       {std::tuple{btnBack, "IMG_BACK", "CAPTION_BACK"}, std::tuple{btnReCalc, "IMG_CALC", "CAPTION_CALC"},
        std::tuple{btnSave, "IMG_SAVE", "CAPTION_SAVE"}, std::tuple{btnGraph, "IMG_GRAPH", "CAPTION_GRAPH"},
        std::tuple{btnCancel, "IMG_CANCEL", "CAPTION_CANCEL"}}) {
    SetText(button, base_.Text(caption));
    base_.SetPicture(button, key);
  }
  UserInfo user;
  // The icon number completes the key, so ICONINDEX 3 reads IMAGE_USERICON_3. If the user cannot
  // be read, picIcon gets no picture.
  if (GetUserInfoFromUserId(user, GetCurrentUserID()) != kFalse)
    SetIniPicture(picIcon, "VB_COMMON", "IMAGE_USERICON_" + std::to_string(user.ICONINDEX));
}

// Wires the controls to the step. Signals that come from the user alone are used where Qt offers
// them, because Refresh sets the same controls from code.
void frmSimulationWeight::Connect() {
  // Wraps a handler into the round of Pull, handler, Refresh. Pull must come first: otherwise the
  // step would compute with old texts, and Refresh would then write those old texts over what was
  // typed. The handler is copied into the lambda because it outlives this method, and the open
  // parameter list swallows signal arguments such as the bool of clicked.
  const auto after = [this](auto&& handler) {
    return [this, handler](auto&&...) {
      Pull();
      handler();
      Refresh();
    };
  };
  // activated comes when the user picks an entry, not when code changes the list, so Refresh can
  // fill the combo without starting another round. The inner lambda may capture i by reference
  // because it is called at once.
  connect(cmbDietPeriod, &QComboBox::activated, this, [this, after](int i) { after([&] { step_.PeriodSelected(i); })(); });
  // Unlike activated, dateChanged can also come from a date set by code. The new date travels as
  // the argument, since Pull does not read the date pickers.
  connect(dateDietStart, &QDateEdit::dateChanged, this,
          [this, after](const QDate& d) { after([&] { step_.DietStartChanged(d); })(); });
  connect(dateDietEnd, &QDateEdit::dateChanged, this,
          [this, after](const QDate& d) { after([&] { step_.DietEndClicked(d); })(); });
  // clicked is not sent by setChecked, so Refresh can set the options without calling the step
  // again.
  connect(optReducedDietYes, &QRadioButton::clicked, this, after([this] { step_.ReducedDietYes(); }));
  connect(optReducedDietNo, &QRadioButton::clicked, this, after([this] { step_.ReducedDietNo(); }));
  for (int i = 0; i < 2; ++i) {
    connect(optFoodCal[i], &QRadioButton::clicked, this, after([this, i] { step_.FoodCalClicked(i); }));
    connect(optActKind[i], &QRadioButton::clicked, this, after([this, i] { step_.ActKindClicked(i); }));
  }
  const struct {
    QComboBox* combo;
    void (SimulationWeightStep::*handler)(int);
  } lists[] = {{cmbReducedCal, &SimulationWeightStep::ReducedCalChanged},
               {cmbReducedFood, &SimulationWeightStep::FoodSelected},
               {cmbSizeReducedFood, &SimulationWeightStep::AmountSelected},
               {cmbAverage, &SimulationWeightStep::AverageSelected},
               {cmbTargetActKind, &SimulationWeightStep::TargetActKindSelected},
               {cmbTarget, &SimulationWeightStep::TargetSelected}};
  for (const auto& l : lists) {
    // The table is local to this method, so the member pointer is copied out of it for the lambda
    // that lives on.
    const auto handler = l.handler;
    connect(l.combo, &QComboBox::activated, this, [this, after, handler](int i) {
      after([&] { (step_.*handler)(i); })();
    });
  }
  // Each change of the text runs a round. WeightBoxChanged is not told which box it was; it has
  // just the form to go by.
  for (QLineEdit* box : {txtStartWeight, txtTargetWeights, txtLossWeight}) {
    connect(box, &QLineEdit::textChanged, this, [this, box] {
      // In pounds only a whole number can be typed.
      if (step_.GetUnitFlag() && FilterIntegerInput(box, kFalse) != kFalse) return;
      Pull();
      step_.WeightBoxChanged();
      Refresh();
    });
  }
  connect(btnReCalc, &QPushButton::clicked, this, after([this] { step_.ReCalc(); }));
  connect(btnSave, &QPushButton::clicked, this, after([this] { step_.Save(); }));
  connect(btnCancel, &QPushButton::clicked, this, after([this] { step_.Cancel(); }));
  connect(btnGraph, &QPushButton::clicked, this, after([this] { step_.Graph(); }));
  connect(cmdBMI, &QPushButton::clicked, this, after([this] { step_.BMI(); }));
  // Back needs no round, because nothing is computed from the boxes. reject ends in done, which
  // tells the step before the dialog goes.
  connect(btnBack, &QPushButton::clicked, this, [this] { reject(); });
}

// Takes the raw texts without reading them as numbers; an empty or half-typed box arrives in the
// form as it stands. Dates, lists and options are left out because their handlers get the new
// value as an argument.
void frmSimulationWeight::Pull() {
  SimulationWeightForm& f = step_.Form();
  f.startWeight = txtStartWeight->text().toStdString();
  f.targetWeight = txtTargetWeights->text().toStdString();
  f.lossWeight = txtLossWeight->text().toStdString();
  f.startHeight = txtStartHeight->text().toStdString();
  f.startHeightInch = txtStartHeightInch->text().toStdString();
}

// Shows the complete form, not just what changed, so a step method needs only to alter the form.
// It reads the form through a const reference and changes nothing in it.
void frmSimulationWeight::Refresh() {
  const SimulationWeightForm& f = step_.Form();
  // Pairs label names with pointers into the form, which spares copying the strings. Every name
  // must have been made a label by MakeControls, or L throws.
  const std::pair<const char*, const std::string*> texts[] = {
      {"lblUserNames", &f.userNames}, {"txtNow", &f.nowText},
      {"txtUserWeight", &f.userWeight}, {"txtUserHeight", &f.userHeight}, {"txtHeightInch", &f.heightInch},
      {"lblHeightFeetInch", &f.heightFeetInch}, {"txtBMI", &f.bmi}, {"lblBMIJdgWeight", &f.judgeWeight},
      {"lblWeightDif", &f.weightDif}, {"lblOverWeight", &f.overWeight}, {"txtDietEnd", &f.dietEndText},
      {"txtStartBMI", &f.startBmi}, {"txtTargetBMI", &f.targetBmi}, {"lblFoodUnit", &f.foodUnitText},
      {"lblFoodCal", &f.foodEnergy}, {"txtAveActCals", &f.aveActCals}, {"txtMoreCal", &f.moreCal},
      {"txtTargetActCals", &f.targetActCals}, {"lblCalcMoreCal", &f.calcMoreCal},
      {"txtAveWalkMin", &f.aveWalkMin}, {"txtMoreWalkMinDay", &f.moreWalkMinDay},
      {"txtTargetWalkMin", &f.targetWalkMin}, {"txtTargetWalkMinWeek", &f.targetWalkMinWeek},
      {"txtAveActMin", &f.aveActMin}, {"txtMoreActMinDay", &f.moreActMinDay},
      {"txtTargetActMin", &f.targetActMin}, {"txtTargetActMinWeek", &f.targetActMinWeek},
  };
  for (const auto& [name, text] : texts) SetText(L(name), *text);
  // The sex code and the age as words; the step keeps the codes it computes with.
  const std::string sex = f.sex == "0" ? base_.Text("CAPTION_MALE") : f.sex == "1" ? base_.Text("CAPTION_FEMALE") : "";
  // A code other than "0" and "1", or a caption that is missing, leaves the raw code on the
  // screen: "2" is shown as "2".
  SetText(L("lblSex"), sex.empty() ? f.sex : sex);
  // An unknown age stays blank; otherwise the unit would stand there alone.
  SetText(L("lblAge"), f.age.empty() ? "" : f.age + base_.Text("CAPTION_AGE_UNIT"));
  for (QLabel* l : unitWeight_) SetText(l, f.unitWeight);
  for (QLabel* l : unitHeight_) SetText(l, f.unitHeight);
  // An empty text keeps the heading that SetCaption put there. The same holds for the next line.
  if (!f.walkCaption.empty()) for (QLabel* l : walkCaption_) SetText(l, f.walkCaption);
  if (!f.rapidWalkCaption.empty()) for (QLabel* l : rapidWalkCaption_) SetText(l, f.rapidWalkCaption);

  L("txtUserHeight")->setVisible(f.userHeightVisible);
  unitHeight_[0]->setVisible(f.userHeightVisible);
  // The user's own inches need both flags, the plan's inch box further down only the first. With
  // heightInchVisible on and userHeightVisible off, the place is free for lblHeightFeetInch while
  // the plan's inches can still be typed.
  L("txtHeightInch")->setVisible(f.heightInchVisible && f.userHeightVisible);
  heightInchCaption_[0]->setVisible(f.heightInchVisible && f.userHeightVisible);
  L("lblHeightFeetInch")->setVisible(f.heightFeetInchVisible);
  txtStartHeightInch->setVisible(f.heightInchVisible);
  heightInchCaption_[1]->setVisible(f.heightInchVisible);
  L("lblSetume")->setVisible(f.setumeVisible);
  for (QLabel* l : rapidWalkCaption_) l->setVisible(f.rapidWalkVisible);
  for (QComboBox* c : {cmbAverage, cmbTargetActKind, cmbTarget}) c->setVisible(f.activityListsVisible);

  // The boxes get the form's texts back, so anything typed but not yet pulled is lost at this
  // point.
  SetText(txtStartWeight, f.startWeight);
  SetText(txtTargetWeights, f.targetWeight);
  SetText(txtLossWeight, f.lossWeight);
  SetText(txtStartHeight, f.startHeight);
  SetText(txtStartHeightInch, f.startHeightInch);
  SetDate(dateNow, f.now);
  SetDate(dateDietStart, f.dietStart);
  SetDate(dateDietEnd, f.dietEnd);

  const std::pair<QComboBox*, const ComboState*> combos[] = {
      {cmbDietPeriod, &f.period}, {cmbReducedFood, &f.food}, {cmbSizeReducedFood, &f.amount},
      {cmbReducedCal, &f.reducedCal}, {cmbAverage, &f.average}, {cmbTargetActKind, &f.targetActKind},
      {cmbTarget, &f.target}};
  // Entries and selection are set together, since the selected index has a meaning only within the
  // entries it was chosen from.
  for (const auto& [combo, state] : combos) {
    SetEntries(combo, state->entries, state->selected);
    combo->setEnabled(state->enabled);
  }
  SetEntries(cmbFoodUnit, f.foodUnits, f.foodUnit);
  L("lblFoodCal")->setEnabled(f.foodEnergyEnabled);

  const auto check = [](QRadioButton* o, bool on) {
    // Signals are held back while the mark is set, so that showing the form is not taken for an
    // action of the user.
    const QSignalBlocker block(o);
    o->setChecked(on);
  };
  check(optReducedDietYes, f.reducedDiet);
  check(optReducedDietNo, !f.reducedDiet);
  for (int i = 0; i < 2; ++i) {
    check(optFoodCal[i], f.foodCal == i);
    optFoodCal[i]->setEnabled(f.foodCalEnabled);
    check(optActKind[i], f.actKind == i);
    optActKind[i]->setEnabled(f.actKindEnabled);
    optActKind[i]->setVisible(f.actKindVisible);
  }
  btnReCalc->setEnabled(f.reCalcEnabled);
  btnSave->setEnabled(f.saveEnabled);
  btnGraph->setEnabled(f.graphEnabled);
  btnCancel->setEnabled(f.cancelEnabled);

  // No layout and no geometry row covers imgBmi, so each refresh fits it to the surface it lies
  // on.
  imgBmi->setGeometry(0, 0, pictureContena->width(), pictureContena->height());
  ShowPictureFile(imgBmi, f.bmiPicture);
}

// Calls do not nest: a single false ends the wait pointer, however often true was given before.
void frmSimulationWeight::SetBusy(bool busy) {
  if (busy)
    setCursor(Qt::WaitCursor);
  else
    unsetCursor();
}

// DietEnd shares the target weight's box here, although FocusBox handles it before asking. The
// last return covers a value outside the enumeration, so callers always get a box once the
// controls exist.
QLineEdit* frmSimulationWeight::Box(PlanBox box) const {
  switch (box) {
    case PlanBox::StartWeight: return txtStartWeight;
    case PlanBox::LossWeight: return txtLossWeight;
    case PlanBox::TargetWeight:
    case PlanBox::DietEnd: return txtTargetWeights;
  }
  return txtTargetWeights;
}

// The end date is a date picker with no text to select in this way, so it is dealt with first.
// Moving the focus makes the box that loses it send FocusOut; during a check, checking_ keeps
// eventFilter from starting a second one.
void frmSimulationWeight::FocusBox(PlanBox box) {
  if (box == PlanBox::DietEnd) {
    dateDietEnd->setFocus();
    return;
  }
  QLineEdit* edit = Box(box);
  edit->setFocus();
  edit->selectAll();
}

void frmSimulationWeight::FocusReCalc() { btnReCalc->setFocus(); }

void* frmSimulationWeight::BmiChartWindow() { return pictureContena->Handle(); }

// Measured in pixels with the font of the label that shows the name. NameRoom answers in pixels
// too, so the step can compare the two directly.
int frmSimulationWeight::NameTextWidth(const std::string& text) {
  return QFontMetrics(L("lblUserNames")->font()).horizontalAdvance(QString::fromStdString(text));
}

int frmSimulationWeight::NameRoom() { return L("lblUserNames")->width(); }

// Copies the plan out of the form and shows it in a modal chart. It does not pull the boxes
// itself; for the graph button the round has done so before step_.Graph runs. RunModal returns
// after the chart has been closed.
void frmSimulationWeight::ShowPlanChart() {
  PlanSummaryInputs in;
  const SimulationWeightForm& f = step_.Form();
  in.dietStart = f.dietStart;
  in.dietEnd = f.dietEnd;
  in.now = f.now;
  in.startWeight = f.startWeight;
  in.targetWeight = f.targetWeight;
  in.userWeight = f.userWeight;
  in.userHeight = f.userHeight;
  in.heightInch = f.heightInch;
  in.startBmi = f.startBmi;
  in.targetBmi = f.targetBmi;
  in.unitWeight = f.unitWeight;
  in.unitHeight = f.unitHeight;
  in.unitInch = step_.Text("CAPTION_HEIGHT_UNIT_INCH");
  in.pounds = step_.GetUnitFlag();
  in.screenFormat = GetDateScreenFormat();
  // The chart belongs to this dialog's parent, not to the dialog itself. The size passed on
  // includes the window frame, which size() would leave out.
  frmSimulationGraph chart(in, parentWidget(), frameGeometry().size());
  platform::RunModal(chart);
}

// Watches the three weight boxes. Gaining the focus selects the text; losing it lets the step
// check the value. FocusOut also comes when another window takes over, for example a notice opened
// by the check itself, and checking_ covers that case too.
bool frmSimulationWeight::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box && event->type() == QEvent::FocusIn) {
    // Queued, because a mouse press is handled after FocusIn and would place the cursor, undoing a
    // selection made right now.
    QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
  } else if (box && event->type() == QEvent::FocusOut && !checking_) {
    // A refused box takes the focus back; the box it came from is not
    // checked on the way, so two refused boxes never pass it back and forth.
    checking_ = true;
    // The check works on the form, so the text just typed has to be there before the step is
    // asked.
    Pull();
    if (box == txtStartWeight) step_.LeaveStartWeight();
    if (box == txtLossWeight) step_.LeaveLossWeight();
    if (box == txtTargetWeights) step_.LeaveTargetWeight();
    checking_ = false;
  }
  // The event is not held back here, so the box can still do its own focus work.
  return QDialog::eventFilter(watched, event);
}

// For a visible dialog QDialog::closeEvent calls reject, which leads to done, where AboutToClose
// is called again. It therefore has to bear a second call.
void frmSimulationWeight::closeEvent(QCloseEvent* event) {
  step_.AboutToClose();
  QDialog::closeEvent(event);
}

// Back and the window's close button both come through here. The step is told first, while the
// controls and the form are still in place.
void frmSimulationWeight::done(int result) {
  step_.AboutToClose();
  base_.Unload();
  QDialog::done(result);
}

// The dialog lives on the stack and goes when RunModal returns, so no reference to it or to its
// step may be kept.
void ShowSimulationWeight(QWidget* mainWindow) {
  frmSimulationWeight dialog(mainWindow);
  platform::RunModal(dialog);
}

void frmSimulationWeight::Tell(const Notice& notice) { ShowNotice(notice); }
