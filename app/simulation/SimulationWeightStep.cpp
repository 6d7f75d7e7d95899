/*
 * Turns what the user picks and types in the weight-loss dialog into a plan, its results and a
 * saved record, working on plain values in form_ instead of on controls. Load fills the lists and
 * hands over to InitDisplay, which lays down defaults from the stored days, puts a saved plan over
 * them and then calculates. The plan handlers write a choice into form_ and mark the results out
 * of date; ReCalc checks the weight boxes and runs CalcSimulation, after which Save can store the
 * plan. ready_ holds back the handlers' follow-up work during the first filling, and messages,
 * focus and redraws go through view_.
 */
#include "simulation/SimulationWeightStep.h"

#include <QString>

#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "ChartCodes.h"
#include "chartdata/BodyMeasures.h"
#include "chartdata/ChartDayValues.h"
#include "chartdata/GraphMakeSolen.h"
#include "core/CheckCommon.h"
#include "core/DateText.h"
#include "core/NumberText.h"
#include "core/QVCommon.h"
#include "core/QVFormCommonSln.h"
#include "core/QVIniAccess.h"
#include "core/QVMessageDialog.h"
#include "core/SysInfoCommon.h"
#include "core/UnitConvert.h"
#include "core/TraceLog.h"
#include "core/UtilCommon.h"
#include "db/DayUnit.h"
#include "db/QVCommon_Records.h"
#include "db/QVDBAccess.h"
#include "fs/NativePath.h"
#include "seams/Clock.h"
#include "simulation/BmiJudgement.h"
#include "plan/GeneralData.h"
#include "simulation/PlanInputs.h"

namespace {

// The texts the step reads while it runs.
const char* const kKeptTexts[] = {
    "NUMERICERROR",           "FOODERROR",         "YOU_OVERWEIGHT",          "YOU_STWEIGHT",
    "YOU_UNDERWEIGHT",        "TOMUCHWEIGHTLOSSERROR", "CAPTION_SAMA",        "CAPTION_WALK",
    "CAPTION_SPEED_WALK",     "CAPTION_RMR_WALK",  "CAPTION_RMR_SPEED_WALK",  "CAPTION_USER_NAME",
    "CAPTION_WEIGHT_UNIT_KG", "CAPTION_WEIGHT_UNIT_LBS", "CAPTION_HEIGHT_UNIT_CM", "CAPTION_HEIGHT_UNIT_FEET",
    "CAPTION_HEIGHT_UNIT_INCH", "MESSAGE_COMPAREDWITH_STWEIGH"};

// Takes the date from the platform clock wrapper, so the step's idea of today follows that one
// source.
QDate Today() {
  const platform::LocalDateTime now = platform::LocalNow();
  return QDate(now.year, now.month, now.day);
}

// Ymd and FromYmd are a pair: saved plans and the range from GetDataRange hold dates as yyyyMMdd.
// Text that does not match that pattern gives an invalid QDate. CalcStepActMin takes its dates in
// the form Slash writes instead.
std::string Ymd(const QDate& date) { return date.toString("yyyyMMdd").toStdString(); }
QDate FromYmd(const std::string& ymd) { return QDate::fromString(QString::fromStdString(ymd), "yyyyMMdd"); }
std::string Slash(const QDate& date) { return DateToText(date); }

// Empty text and text of spaces alone both count as blank; a tab or any other character does not.
// NumberOrZero relies on this to turn a field that was not filled in into 0 without parsing it.
bool Blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }
double NumberOrZero(const std::string& text) { return Blank(text) ? 0 : ParseNumberText(text); }

// Copies list entries into a combo box state, keeping its selection when
// it still names an entry.
void SetEntries(ComboState& combo, const ListEntries& entries, int selected) {
  // The entries go in first because Select checks the position against the list it finds there. A
  // position outside the new list ends as -1, no selection.
  combo.entries = entries;
  combo.Select(selected);
}

}  // namespace

// A key outside the kept texts is read from the resource section on the spot, so a caption missing
// from kKeptTexts still resolves.
std::string SimulationWeightStep::Text(const std::string& key) const {
  const auto it = texts_.find(key);
  return it != texts_.end() ? it->second : GetIniCaption(kSimulationSection, key);
}

std::string SimulationWeightStep::ScreenDate(const QDate& date) const {
  return FormatDateByPattern(date, screenFormat_);
}

void SimulationWeightStep::Load() {
  // With ready_ off, the handlers that run during the filling store their positions but leave the
  // buttons, the food energy and the minutes alone.
  ready_ = false;
  firstDisplay_ = false;
  english_ = GetLanguage() == "1";
  // Set for the English layout alone and cleared again at the end of Load. While it is on,
  // CalcSimulation does not look up the height of the start day, and CalcPlan is told that this is
  // the first display.
  firstDisplay_ = english_;
  for (const char* key : kKeptTexts) texts_[key] = GetIniCaption(kSimulationSection, key);
  form_.title = GetIniCaption(kSimulationSection, "CAPTION_TITLE");
  form_.noteSmall = english_;

  const SimulationLists lists =
      LoadSimulationLists([](const std::string& key) { return GetIniCaption(kSimulationSection, key); });
  SetEntries(form_.period, lists.periods, -1);
  SetEntries(form_.food, lists.foods, 0);
  form_.foodUnits = lists.foodUnits;
  form_.foodUnit = 0;
  SetEntries(form_.amount, lists.amounts, 0);
  SetEntries(form_.reducedCal, lists.dietCals, 0);
  SetEntries(form_.average, lists.activities, 0);
  SetEntries(form_.targetActKind, lists.activities, 0);
  SetEntries(form_.target, lists.activities, 0);
  // Kept as a member because InitDisplay returns to this period on each filling, Cancel included,
  // while form_.period.selected follows the user.
  periodDefault_ = lists.periodDefault;
  form_.period.Select(periodDefault_);
  form_.actKindVisible = !english_;

  screenFormat_ = GetDateScreenFormat();
  InitDisplay();
  firstDisplay_ = false;
}

// Takes unit, sex, age, weight and height from one day record and starts the plan from them.
// pounds_ is decided here, so whatever converts or formats a weight for this user has to run
// afterwards.
void SimulationWeightStep::ApplyProfile(const ChartDayRecord& p) {
  // A day whose unit text names no unit is planned in kilograms.
  pounds_ = StoredDayUnit(p.SELECT_UNIT).value_or(DayUnit::Metric) == DayUnit::Imperial;
  // Held in kilograms and centimetres even for a user in pounds: CalcBMI uses these two for the
  // pounds layout rather than converting the shown text back.
  profileWeight_ = NumberOrZero(p.WEIGHT_KG);
  profileHeight_ = NumberOrZero(p.HEIGHT_CM);
  form_.sex = p.GENDAR;
  form_.age = p.AGE;
  if (!pounds_) {
    form_.unitWeight = Text("CAPTION_WEIGHT_UNIT_KG");
    form_.unitHeight = Text("CAPTION_HEIGHT_UNIT_CM");
    form_.userWeight = FormatDecimals(NumberOrZero(p.WEIGHT_KG), 1);
    form_.userHeight = p.HEIGHT_CM;
    // The start weight is built from the text just formatted, not from the stored value, so both
    // boxes begin from the same rounded figure.
    form_.startWeight = WeightText(ParseNumberText(form_.userWeight), false);
    form_.startHeight = form_.userHeight;
    form_.userHeightVisible = true;
    form_.heightInchVisible = false;
    form_.heightFeetInchVisible = false;
    return;
  }
  form_.unitWeight = Text("CAPTION_WEIGHT_UNIT_LBS");
  form_.unitHeight = Text("CAPTION_HEIGHT_UNIT_FEET");
  form_.userWeight = FormatDecimals(NumberOrZero(p.WEIGHT_PAUND), 0);
  form_.userHeight = p.HEIGHT_FEET;
  form_.heightInch = p.HEIGHT_INCH;
  form_.startWeight = WeightText(ParseNumberText(form_.userWeight), true);
  form_.startHeight = form_.userHeight;
  form_.startHeightInch = form_.heightInch;
  form_.userHeightVisible = false;
  form_.heightInchVisible = true;
  // One ready-made text for the feet and inches, such as 5, a space, the feet caption, 7 and the
  // inch caption. The separate values stay in userHeight and heightInch for the calculations.
  form_.heightFeetInch =
      p.HEIGHT_FEET + " " + form_.unitHeight + p.HEIGHT_INCH + Text("CAPTION_HEIGHT_UNIT_INCH");
  form_.heightFeetInchVisible = true;
}

// Shortens the name from its end until name and affix fit the label. The affix is never cut:
// English puts it before the name, the other layout puts it after with a space between.
void SimulationWeightStep::FitUserName(const std::string& first, const std::string& middle,
                                       const std::string& last) {
  QString name;
  std::string affix;
  if (english_) {
    name = QString::fromStdString(Blank(middle) ? first + " " + last : first + " " + middle + " " + last);
    affix = Text("CAPTION_USER_NAME");
  } else {
    name = QString::fromStdString(first);
    affix = " " + Text("CAPTION_SAMA");
  }
  // The affix takes its width first. With room for 100 and an affix of 30, the name may measure up
  // to 70.
  const int room = view_.NameRoom() - view_.NameTextWidth(affix);
  // The loop removes at most as many characters as the name has, so it ends with an empty name if
  // nothing fits. Cutting the QString rather than the UTF-8 text keeps a multi-byte character from
  // being split between its bytes.
  for (qsizetype i = name.size(); i > 0; --i) {
    if (room >= view_.NameTextWidth(name.toStdString())) break;
    name.chop(1);
  }
  form_.userNames = english_ ? Text("CAPTION_USER_NAME") + name.toStdString()
                             : name.toStdString() + " " + Text("CAPTION_SAMA");
}

// Builds the form in layers: profile, default dates and target, then the saved plan, then the
// calculated fields. Each layer reads or overwrites the one before, so the order matters. Cancel
// runs it again with ready_ already on, which means that the handlers called here then do their
// full work.
void SimulationWeightStep::InitDisplay() {
  view_.SetBusy(true);
  // AboutToClose empties userId_, so it is set again from the plan's fixed user for each filling.
  userId_ = planUserId_;
  if (!userId_.empty()) {
    std::string first, last;
    GetDataRange(userId_, first, last, kFalse);
    const QDate today = Today();
    const QDate lastDay = last.empty() ? today : FromYmd(last);
    // The window covers the month up to the last stored day; Qt moves a missing day back to the
    // month's end, so 31 March starts at 28 or 29 February. The first stored day serves just to
    // tell whether there is data, not as a limit.
    const QDate firstDay = first.empty() ? today : lastDay.addMonths(-1);
    form_.now = lastDay;
    form_.nowText = ScreenDate(lastDay);
    std::vector<ChartDayRecord> days;
    const std::int32_t stored = CalcStepActMin(userId_, Slash(firstDay), Slash(lastDay), days, kFalse, kFalse);
    // At least two day records are needed. With none or one, weight and height show 0, and neither
    // the profile nor a saved plan is loaded.
    if (stored <= 0 || days.size() <= 1) {
      form_.userWeight = "0";
      form_.userHeight = "0";
    } else {
      UserInfo user;
      GetUserInfoFromUserId(user, userId_);
      FitUserName(user.FIRST_NAME, user.MIDDLE_NAME, user.LAST_NAME);
      ApplyProfile(days.back());

      // These defaults come before LoadSimulationData, which replaces just what the saved plan
      // holds. A user without a plan therefore starts tomorrow, with the default period.
      DietStartChanged(today.addDays(1));
      PeriodSelected(periodDefault_);
      const double weight = ParseNumberText(form_.userWeight);
      // One unit below the current weight in the user's own unit: 70 gives 69, whether kilograms
      // or pounds.
      form_.targetWeight = WeightText(weight - 1, pounds_);

      const bool restored = LoadSimulationData();
      // Turned on after the plan is restored and before the calculation: the activity handlers
      // that CalcSimulation calls return early without it and would leave the minutes unfilled.
      ready_ = true;
      // FoodSelected skips the unit text while ready_ is off, so it is set here from the food the
      // plan selected.
      form_.foodUnit = form_.food.selected;
      form_.foodUnitText = form_.food.HasSelection() && form_.foodUnit < static_cast<int>(form_.foodUnits.size())
                               ? form_.foodUnits[static_cast<std::size_t>(form_.foodUnit)]
                               : "";
      // Comes before CalcSimulation because it derives the weight to lose from the start and
      // target weights, and CalcSimulation reads that box.
      CalcBMI();
      CalcStartBMI();  // shown from the start, not only after the start box was left
      CalcTargetBMI();
      CalcSimulation(false);
      form_.setumeVisible = !english_;
      // A restored plan shows as saved; it is written again only by Save.
      if (restored) SetSavedState();
    }
  }
  view_.SetBusy(false);
  view_.Refresh();
}

// One of three button states: out of date allows ReCalc but neither Save nor the chart. ReCalc
// sets the second, with Save open, and SetSavedState the third, with the chart open. Before the
// first filling is done, calls have no effect.
void SimulationWeightStep::SetRecalcState() {
  if (!ready_) return;
  form_.reCalcEnabled = true;
  form_.saveEnabled = false;
  form_.graphEnabled = false;
  form_.actKindEnabled = false;
  form_.cancelEnabled = true;
}

// Does not depend on ready_. InitDisplay calls it last, as the handlers run while restoring a plan
// may have set the buttons to out of date.
void SimulationWeightStep::SetSavedState() {
  form_.saveEnabled = false;
  form_.graphEnabled = true;
  form_.actKindEnabled = true;
  form_.reCalcEnabled = false;
  form_.cancelEnabled = false;
}

// ---- plan dates and reduced diet -------------------------------------------

void SimulationWeightStep::PeriodSelected(int position) {
  form_.period.Select(position);
  // The entry's datum is its number of months; without a selection Datum gives 0. The end date is
  // worked out again from the start, which replaces an end picked by hand.
  form_.dietEnd = GetPeriodEndDate(form_.dietStart, static_cast<std::int16_t>(form_.period.Datum()));
  form_.dietEndText = ScreenDate(form_.dietEnd);
  SetRecalcState();
}

// Keeps the chosen period and moves the end date along with the new start.
void SimulationWeightStep::DietStartChanged(const QDate& start) {
  form_.dietStart = start;
  PeriodSelected(form_.period.selected);
}

// Leaves the period selection as it is, so the end date may differ from what the period would
// give. Both are saved separately.
void SimulationWeightStep::DietEndClicked(const QDate& end) {
  form_.dietEnd = end;
  form_.dietEndText = ScreenDate(end);
  SetRecalcState();
}

void SimulationWeightStep::ReducedDietYes() {
  form_.reducedDiet = true;
  form_.food.enabled = form_.amount.enabled = form_.reducedCal.enabled = true;
  form_.foodEnergyEnabled = true;
  form_.foodCalEnabled = true;
  // Enables everything first, then lets FoodCalClicked switch off the group that is not in use.
  // Called the other way round, both groups would stay open.
  FoodCalClicked(form_.foodCal);
  SetRecalcState();
}

void SimulationWeightStep::ReducedDietNo() {
  form_.reducedDiet = false;
  form_.food.enabled = form_.amount.enabled = form_.reducedCal.enabled = false;
  form_.foodEnergyEnabled = false;
  form_.foodCalEnabled = false;
  SetRecalcState();
}

void SimulationWeightStep::FoodCalClicked(int element) {
  form_.foodCal = element == 0 ? 0 : 1;
  const bool byFood = form_.foodCal == 0;
  // Set before FoodSelected runs, because FoodEnergyChanged ignores a disabled food or amount
  // list.
  form_.food.enabled = form_.amount.enabled = form_.foodEnergyEnabled = byFood;
  form_.reducedCal.enabled = !byFood;
  if (byFood) FoodSelected(form_.food.selected);
  SetRecalcState();
}

void SimulationWeightStep::ReducedCalChanged(int position) {
  form_.reducedCal.Select(position);
  SetRecalcState();
}

void SimulationWeightStep::ActKindClicked(int element) {
  form_.actKind = element == 0 ? 0 : 1;
  // Switching the method changes how energy becomes minutes, not the plan, so the results are
  // worked out again at once without asking for ReCalc.
  CalcSimulation(false);
}

void SimulationWeightStep::FoodSelected(int position) {
  form_.food.Select(position);
  if (!ready_) return;
  // With no valid selection the position is -1, and the range test below then gives an empty unit
  // text.
  form_.foodUnit = form_.food.selected;
  form_.foodUnitText = form_.foodUnit >= 0 && form_.foodUnit < static_cast<int>(form_.foodUnits.size())
                           ? form_.foodUnits[static_cast<std::size_t>(form_.foodUnit)]
                           : "";
  FoodEnergyChanged();
}

void SimulationWeightStep::AmountSelected(int position) {
  form_.amount.Select(position);
  if (ready_) FoodEnergyChanged();
}

void SimulationWeightStep::FoodEnergyChanged() {
  // While the reduction comes from the kcal list, or there is none, the last food energy stays
  // shown and the results stay valid.
  if (!form_.food.enabled || !form_.amount.enabled) return;
  form_.foodEnergy = FoodEnergy(form_.food.Datum(), form_.amount.Datum());
  SetRecalcState();
}

// ---- the calculation --------------------------------------------------------

double SimulationWeightStep::StartWeightKg() const {
  return WeightInKg(ParseNumberText(form_.startWeight), pounds_);
}

// Runs in three stages: each box must hold a number, the values must pass CheckRecalcInputs
// together, and then the plan is calculated. The first failure shows its message, moves the focus
// to the box concerned and leaves results and buttons untouched.
void SimulationWeightStep::ReCalc() {
  WriteTraceLog("0", kSimulationFormName, "btnReCalc_Click Start");
  const struct {
    const std::string* text;
    PlanBox box;
  } boxes[] = {{&form_.startWeight, PlanBox::StartWeight},
               {&form_.targetWeight, PlanBox::TargetWeight},
               {&form_.lossWeight, PlanBox::LossWeight}};
  double values[3] = {};
  for (int i = 0; i < 3; ++i) {
    if (IsNumberBoxText(*boxes[i].text, kFalse) == kFalse) {
      view_.Tell(Notice::Message("DSIM-I-0002"));
      view_.FocusBox(boxes[i].box);
      return;
    }
    values[i] = ParseNumberText(*boxes[i].text);
  }
  // Both end days count: from the 1st to the 31st is 30 days apart, plus 1, so 31 days.
  // CalcSimulation counts in the same way, and the two must agree.
  const auto refusal = CheckRecalcInputs(values[0], values[1], values[2], pounds_,
                                         static_cast<std::int32_t>(form_.dietStart.daysTo(form_.dietEnd)) + 1);
  if (refusal) {
    view_.Tell(Notice::Message(refusal->key));
    view_.FocusBox(refusal->focus);
    return;
  }
  view_.SetBusy(true);
  // The buttons are set before the calculation because CalcSimulation may put them back to out of
  // date when no extra activity is needed.
  form_.graphEnabled = false;
  form_.actKindEnabled = true;
  form_.saveEnabled = true;
  form_.reCalcEnabled = false;
  form_.cancelEnabled = true;
  CalcSimulation(true);
  view_.SetBusy(false);
  view_.Refresh();
}

// Collects the inputs from form_ and the stored days, lets CalcPlan do the arithmetic and writes
// the result texts back. refreshHeight is true from ReCalc alone; the first filling and a change
// of method keep the height already shown. An exception ends in a message, and the results not yet
// written keep their old texts.
void SimulationWeightStep::CalcSimulation(bool refreshHeight) {
  view_.SetBusy(true);
  try {
    PlanInputs in;
    in.startWeight = ParseNumberText(form_.startWeight);
    in.pounds = pounds_;
    if (refreshHeight && !firstDisplay_) {
      std::vector<ChartDayRecord> day;
      const std::string start = Slash(form_.dietStart);
      // Prefers the height stored for the start day itself. Without a record for that day, as with
      // a start that lies ahead, the user's profile height is used.
      if (CalcStepActMin(userId_, start, start, day, kFalse, kFalse) >= 1 && !day.empty()) {
        form_.startHeight = pounds_ ? day[0].HEIGHT_FEET : day[0].HEIGHT_CM;
        if (pounds_) form_.startHeightInch = day[0].HEIGHT_INCH;
      } else {
        form_.startHeight = form_.userHeight;
        if (pounds_) form_.startHeightInch = form_.heightInch;
      }
    }
    in.lossWeight = ParseNumberText(form_.lossWeight);

    // A user without stored days has an average of 0.
    std::string firstStored, lastStored;
    GetDataRange(userId_, firstStored, lastStored, kFalse);
    if (!firstStored.empty()) {
      std::vector<ChartDayRecord> days;
      // The average draws on the days from the first stored one up to the plan's start, not just
      // the month that InitDisplay reads. A negative result is a failed read and stops the
      // calculation.
      const std::int32_t stored = CalcStepActMin(userId_, Slash(FromYmd(firstStored)), Slash(form_.dietStart),
                                                 days, kTrue, kFalse);
      if (stored < 0) throw std::runtime_error(MessageText("DSIM-C-0004"));
      in.averageActivity = AverageActivityEnergy(days);
    }
    in.dietDays = static_cast<std::int32_t>(form_.dietStart.daysTo(form_.dietEnd)) + 1;
    if (form_.reducedDiet) {
      // By food, the energy already worked out in the box counts; otherwise the kcal of the
      // selected list entry. Without a reduced diet in.reduction is not touched.
      in.reduction = form_.foodCal == 0 ? ParseNumberText(form_.foodEnergy) : form_.reducedCal.Datum();
    }
    in.firstDisplay = firstDisplay_;
    in.method = form_.actKind == 0 ? MinutesMethod::Mets : MinutesMethod::Rmr;
    // The basal value by sex and age is looked up for the RMR method alone.
    if (in.method == MinutesMethod::Rmr) in.basalPerKg = GetBasalMetabolismStd(form_.sex, form_.age);

    const PlanResult r = CalcPlan(in);
    form_.aveActCals = r.aveActCals;
    form_.moreCal = r.moreCal;
    form_.targetActCals = r.targetActCals;
    // The three energy texts above are already shown at this point, but the minutes are not
    // updated. The buttons return to out of date, so the plan has to change and be calculated
    // again before it can be saved.
    if (r.deficitCovered) {
      view_.Tell(Notice::Message("DSIM-I-0001"));
      view_.SetBusy(false);
      form_.graphEnabled = false;
      form_.actKindEnabled = false;
      form_.saveEnabled = false;
      form_.reCalcEnabled = true;
      form_.cancelEnabled = true;
      view_.Refresh();
      view_.FocusReCalc();
      return;
    }
    // Written before the list handlers below, since TargetActKindSelected and TargetSelected read
    // it from the form.
    form_.calcMoreCal = r.calcMoreCal;
    form_.rapidWalkVisible = !english_;
    form_.activityListsVisible = english_;
    if (in.method == MinutesMethod::Mets) {
      if (!english_) {
        form_.walkCaption = Text("CAPTION_WALK");
        form_.rapidWalkCaption = Text("CAPTION_SPEED_WALK");
      }
    } else {
      form_.walkCaption = Text("CAPTION_RMR_WALK");
      form_.rapidWalkCaption = Text("CAPTION_RMR_SPEED_WALK");
    }
    form_.aveWalkMin = r.walk.average;
    form_.moreWalkMinDay = r.walk.more;
    form_.targetWalkMin = r.walk.target;
    form_.targetWalkMinWeek = r.walk.week;
    if (in.method == MinutesMethod::Mets) {
      // Puts all three activity lists back to their first entry and fills the minutes through the
      // same handlers the user's choice runs. RMR takes the second set of minutes straight from
      // CalcPlan.
      AverageSelected(0);
      TargetActKindSelected(0);
      TargetSelected(0);
    } else {
      form_.aveActMin = r.second.average;
      form_.moreActMinDay = r.second.more;
      form_.targetActMin = r.second.target;
      form_.targetActMinWeek = r.second.week;
    }
  } catch (const std::exception& e) {
    view_.Tell(Notice::Failure(e.what()));
  }
  view_.SetBusy(false);
  view_.Refresh();
}

void SimulationWeightStep::AverageSelected(int position) {
  form_.average.Select(position);
  if (!ready_ || !form_.average.HasSelection()) return;
  // Minutes depend on the body weight, so the start weight is passed in kilograms whatever unit
  // the box shows.
  form_.aveActMin = ActivityMinutes(form_.aveActCals, form_.average.Datum(), StartWeightKg());
}

void SimulationWeightStep::TargetActKindSelected(int position) {
  form_.targetActKind.Select(position);
  if (!ready_ || !form_.targetActKind.HasSelection()) return;
  form_.moreActMinDay = ActivityMinutes(form_.calcMoreCal, form_.targetActKind.Datum(), StartWeightKg());
}

void SimulationWeightStep::TargetSelected(int position) {
  form_.target.Select(position);
  if (!ready_ || !form_.target.HasSelection()) return;
  // Reads the datum from the average list at the target's position; this works because Load gives
  // all three lists the same entries. A list that differed would need its own datum here.
  ActivityTargetMinutes(form_.aveActCals, form_.calcMoreCal, form_.average.DatumAt(form_.target.selected),
                        StartWeightKg(), form_.targetActMin, form_.targetActMinWeek);
}

// ---- body-mass index -------------------------------------------------------

void SimulationWeightStep::CalcBMI() {
  try {
    BmiInputs in;
    in.pounds = pounds_;
    in.english = english_;
    if (pounds_) {
      // The stored metric values are used here; just the target, which exists as pounds in its
      // box, is converted.
      in.weightKg = profileWeight_;
      in.heightCm = profileHeight_;
      in.targetKg = LbToKg(ParseWholeNumber(form_.targetWeight));
    } else {
      in.heightCm = ParseNumberText(form_.userHeight);
      in.weightKg = ParseNumberText(form_.userWeight);
      in.targetKg = ParseNumberText(form_.targetWeight);
    }
    in.startWeightText = form_.startWeight;
    in.targetWeightText = form_.targetWeight;
    in.weightUnit = form_.unitWeight;

    std::string folder = Ini_GetTempDataPath();
    std::string folderError;
    CreateFolderPath(folder, folderError);
    while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    const std::string dataFile = folder + "\\bmi.txt";
    const std::string bitmap = folder + "\\bmi.bmp";

    const BmiJudgement j = JudgeBmi(in, {Text("MESSAGE_COMPAREDWITH_STWEIGH"), Text("YOU_OVERWEIGHT"),
                                         Text("YOU_STWEIGHT"), Text("YOU_UNDERWEIGHT")});
    {
      // The block closes the file before the chart code is given its name, and the flush brings a
      // write error to light while the stream can still be tested.
      std::ofstream out(platform::NativePath(dataFile), std::ios::binary | std::ios::trunc);
      out << BmiFileContent(j.bmi);
      out.flush();
      if (!out) throw std::runtime_error(MessageText("DSIM-C-0003", {{"file", dataFile}}));
    }
    form_.bmi = j.bmi;
    form_.judgeWeight = j.judgeWeight;
    form_.weightDif = j.weightDif;
    // Thrown after the BMI and the judgement of the current weight are shown. Weight to lose,
    // target BMI and sentence keep their earlier texts, and no chart is drawn.
    if (!j.lossWeight) throw std::invalid_argument("a weight box holds no number");
    form_.lossWeight = *j.lossWeight;
    form_.targetBmi = j.targetBmi;
    form_.overWeight = j.sentence;

    // An old picture never stands in for a chart that was not drawn.
    std::error_code ignored;
    std::filesystem::remove(platform::NativePath(bitmap), ignored);
    form_.bmiPicture.clear();
    // Success takes both a good result code and a bitmap on disk. As the old file was removed
    // beforehand, one found now comes from this call.
    const int result = GraphMakeSolen::CreateBMIGraphSolen(view_.BmiChartWindow(), dataFile, bitmap);
    const std::string drawn = platform::NativePath(bitmap);
    if (result != chart::kOk || !std::filesystem::is_regular_file(drawn))
      throw std::runtime_error(
          MessageText("DSIM-C-0005", {{"code", std::to_string(result)}, {"file", bitmap}}));
    form_.bmiPicture = std::filesystem::absolute(drawn).string();
  } catch (const std::exception& e) {
    view_.Tell(Notice::Failure(e.what()));
  }
  view_.Refresh();
}

// If PlanBmiText gives no value, the BMI shown before stays.
void SimulationWeightStep::CalcStartBMI() {
  if (auto bmi = PlanBmiText(form_.startWeight, form_.startHeight, form_.startHeightInch, pounds_))
    form_.startBmi = *bmi;
}

void SimulationWeightStep::CalcTargetBMI() {
  // Uses the start height for the target too, since the plan changes the weight alone.
  if (auto bmi = PlanBmiText(form_.targetWeight, form_.startHeight, form_.startHeightInch, pounds_))
    form_.targetBmi = *bmi;
}

// ---- weight boxes ----------------------------------------------------------

bool SimulationWeightStep::LeaveStartWeight() {
  if (!ready_) return true;
  const WeightBoxCheck check = CheckStartWeightBox(form_.startWeight, form_.targetWeight, pounds_);
  form_.startWeight = check.box;
  if (check.loss) form_.lossWeight = *check.loss;
  if (check.refusal) {
    view_.Tell(Notice::Message(*check.refusal));
    view_.Refresh();
    view_.FocusBox(PlanBox::StartWeight);
    return false;
  }
  CalcStartBMI();
  CalcTargetBMI();
  view_.Refresh();
  return true;
}

bool SimulationWeightStep::LeaveLossWeight() {
  if (!ready_) return true;
  const WeightBoxCheck check = CheckLossWeightBox(form_.lossWeight, form_.startWeight, pounds_);
  form_.lossWeight = check.box;
  if (check.target) form_.targetWeight = *check.target;
  if (check.refusal) {
    view_.Tell(Notice::Message(*check.refusal));
    view_.Refresh();
    view_.FocusBox(PlanBox::LossWeight);
    return false;
  }
  // The target BMI follows just when a new target came out of the check; the start BMI does not
  // depend on the loss.
  if (check.target) CalcTargetBMI();
  view_.Refresh();
  return true;
}

bool SimulationWeightStep::LeaveTargetWeight() {
  if (!ready_) return true;
  const WeightBoxCheck check = CheckTargetWeightBox(form_.targetWeight, form_.startWeight, pounds_);
  form_.targetWeight = check.box;
  if (check.loss) form_.lossWeight = *check.loss;
  if (check.refusal) {
    view_.Tell(Notice::Message(*check.refusal));
    view_.Refresh();
    view_.FocusBox(PlanBox::TargetWeight);
    return false;
  }
  CalcTargetBMI();
  view_.Refresh();
  return true;
}

// ---- buttons and the saved plan ---------------------------------------------

void SimulationWeightStep::Cancel() {
  WriteTraceLog("0", kSimulationFormName, "btnCancel_Click Start");
  InitDisplay();
}

void SimulationWeightStep::Graph() {
  WriteTraceLog("0", kSimulationFormName, "btnGraph_Click Start");
  CalcStartBMI();
  view_.Refresh();
  view_.ShowPlanChart();
}

// Lists are saved as positions, not as kcal or months, so reordering the resource entries would
// change what a saved plan means. Weights stay in the user's unit, and UnitFlag records which one
// for LoadSimulationData to convert.
SimulationData SimulationWeightStep::CollectPlan() const {
  SimulationData plan;
  plan.UserId = planUserId_;
  plan.DietPeriod = std::to_string(form_.period.selected);
  plan.DietStart = Ymd(form_.dietStart);
  plan.DietEnd = Ymd(form_.dietEnd);
  plan.TargetWeight = form_.targetWeight;
  plan.LossWeight = form_.lossWeight;
  plan.ReducedDiet = form_.reducedDiet ? "True" : "False";
  // Food with amount and the kcal entry exclude each other; the fields not in use stay empty.
  // LoadSimulationData tells the two kinds apart by which field is filled.
  if (form_.reducedDiet && form_.foodCal == 0) {
    plan.Food = std::to_string(form_.food.selected);
    plan.FoodAmount = std::to_string(form_.amount.selected);
  }
  if (form_.reducedDiet && form_.foodCal == 1) plan.DietEnergy = std::to_string(form_.reducedCal.selected);
  plan.StartWeight = form_.startWeight;
  plan.StartHeight = form_.startHeight;
  plan.StartHeightInch = form_.startHeightInch;
  plan.UnitFlag = pounds_ ? "1" : "0";
  return plan;
}

void SimulationWeightStep::Save() {
  WriteTraceLog("0", kSimulationFormName, "btnSave_Click Start");
  SetSavedState();
  if (!SetSimulationData(CollectPlan())) view_.Tell(Notice::Message("DSIM-C-0001"));
  view_.Refresh();
}

// Lays the saved plan over the defaults already in form_ and returns whether a height, an end date
// or a period was found. Empty fields keep the defaults, so InitDisplay must set those first.
bool SimulationWeightStep::LoadSimulationData() {
  const SimulationData plan = GetSimulationData(planUserId_);
  bool restored = false;
  std::string start = plan.StartWeight, target = plan.TargetWeight, loss = plan.LossWeight;
  if (!plan.StartHeight.empty()) {
    std::string height = plan.StartHeight, inch = plan.StartHeightInch;
    const auto convert = [](std::string& w, short toPounds) {
      if (!w.empty()) w = ConvertWeightUnit(w, toPounds);
    };
    // A plan saved in the other unit is shown converted, in either layout.
    if (pounds_ && plan.UnitFlag == "0") {
      // Empty weights are passed over, so they still count as not saved further down.
      for (std::string* w : {&start, &target, &loss}) convert(*w, 1);
      CmToFeetInch(plan.StartHeight, height, inch);
    } else if (!pounds_ && plan.UnitFlag == "1") {
      for (std::string* w : {&start, &target, &loss}) convert(*w, 0);
      height = std::to_string(FeetInchToCm(Blank(plan.StartHeight) ? 0 : ParseWholeNumber(plan.StartHeight),
                                           Blank(plan.StartHeightInch) ? 0 : ParseWholeNumber(plan.StartHeightInch)));
      inch.clear();
    }
    form_.startHeight = height;
    form_.startHeightInch = inch;
    restored = true;
  }
  // The end date decides for both dates: without it, the default start stays as well.
  if (!plan.DietEnd.empty()) {
    form_.dietStart = FromYmd(plan.DietStart);
    form_.dietEnd = FromYmd(plan.DietEnd);
    form_.dietEndText = ScreenDate(form_.dietEnd);
    restored = true;
  }
  if (!plan.DietPeriod.empty()) {
    // The saved end date stays, also one the user picked apart from the period.
    form_.period.Select(ParseWholeNumber(plan.DietPeriod));
    form_.saveEnabled = false;
    form_.graphEnabled = true;
    form_.actKindEnabled = true;
    form_.reCalcEnabled = false;
    restored = true;
  } else {
    form_.reCalcEnabled = true;
    form_.saveEnabled = false;
    form_.graphEnabled = false;
    form_.actKindEnabled = false;
  }
  // Formatted after the conversion, so a plan from the other unit gets the layout of the current
  // one.
  if (!start.empty()) form_.startWeight = WeightText(ParseNumberText(start), pounds_);
  if (!target.empty()) form_.targetWeight = WeightText(ParseNumberText(target), pounds_);
  if (!loss.empty()) form_.lossWeight = WeightText(ParseNumberText(loss), pounds_);

  form_.food.enabled = form_.amount.enabled = false;
  if (!plan.Food.empty()) {
    form_.food.Select(ParseWholeNumber(plan.Food));
    form_.foodCal = 0;
  } else {
    form_.food.Select(0);
    form_.foodCal = 1;
  }
  form_.amount.Select(plan.FoodAmount.empty() ? 0 : ParseWholeNumber(plan.FoodAmount));
  // Worked out here directly, because during the first filling FoodSelected returns before it
  // reaches the energy.
  form_.foodEnergy = !plan.Food.empty() && !plan.FoodAmount.empty()
                         ? FoodEnergy(form_.food.Datum(), form_.amount.Datum())
                         : "0";
  // This test settles foodCal: a saved kcal entry selects the kcal list, an empty one selects by
  // food.
  if (!plan.DietEnergy.empty()) {
    form_.reducedCal.Select(ParseWholeNumber(plan.DietEnergy));
    form_.foodCal = 1;
  } else {
    form_.reducedCal.Select(0);
    form_.foodCal = 0;
  }
  // Comes last, as the handler reads foodCal and the selected food to decide which lists are open.
  // Any text other than True, an empty one included, means no reduced diet.
  if (plan.ReducedDiet == "True")
    ReducedDietYes();
  else
    ReducedDietNo();
  return restored;
}
