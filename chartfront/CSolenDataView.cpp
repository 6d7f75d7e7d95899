/*
 * Reads the chart interface file into columns and draws them as a table, with a label panel on the
 * left and, per column, targets, values, an effort cell and a pie of activity intensities. Draw
 * runs it all: read, backdrop, fonts, layout, then frame, data and grid lines. The drawing methods
 * share m_layout and the three fonts, which exist only while Draw runs. They also share the state
 * of m_dc: a helper that changes font or text colour goes back to the small font and black.
 * English() chooses between two looks with different rows, colours and effort marks.
 */
#include "CSolenDataView.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "CExpenditureGraph.h"
#include "ChartCodes.h"
#include "DrawFunctions.h"
#include "GraphCsv.h"
#include "GraphDraw.h"
#include "GraphLog.h"
#include "Intensity.h"
#include "dynlib/SharedLibrary.h"
#include "fs/NativePath.h"

using namespace gdi;

namespace {

constexpr COLORREF kLabelOrange = RGB(253, 136, 63);
constexpr COLORREF kAchievedGreen = RGB(0, 136, 55);
constexpr COLORREF kReachedLightGreen = RGB(229, 244, 201);
constexpr COLORREF kEffortYellow = RGB(255, 204, 2);
constexpr COLORREF kEffortWords = RGB(15, 34, 139);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
// The rest of a longer line is dropped, not taken for another line.
constexpr std::size_t kLineLimit = 1279;
constexpr double kPi = 3.14159265358979323846;

// Empty or non-numeric text gives 0, so callers that must tell a missing value from a zero test
// for empty first. Whole also stops at the decimal point: "45.7" gives 45.
double Num(const std::string& s) { return std::strtod(s.c_str(), nullptr); }
int Whole(const std::string& s) { return std::atoi(s.c_str()); }

std::string OneDecimal(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%-.1f", v);
  return text;
}

// Any function of this library: the effort pictures are installed beside it.
void EffortPictureAnchor() {}

// A point on the ray from the centre at `degrees` counter-clockwise from
// 12 o'clock, `radius` away. Rounded to the nearest pixel from a fractional
// centre, unlike the pie charts' truncating ClockPoint: the two pictures differ.
POINT RayPoint(double cx, double cy, double radius, double degrees) {
  // Pixel rows count downwards, so subtracting the cosine goes up. With centre (50, 50) and radius
  // 40, 0 degrees gives (50, 10) and 90 degrees gives (10, 50), at 9 o'clock.
  const double a = degrees * kPi / 180.0;
  return {static_cast<int>(std::lround(cx - radius * std::sin(a))),
          static_cast<int>(std::lround(cy - radius * std::cos(a)))};
}

}  // namespace

CSolenDataView::CSolenDataView(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir,
                               HDC memDCBalloon)
    : CGraph(wnd, target, section, memDC, memDCCir, memDCBalloon) {
  // Only sizes and weight are chosen here; Draw makes the fonts from them. Language 1 gets a
  // smaller font for the pie's labels.
  if (IsNarrowWorkArea(wnd)) {
    m_smallPoints = 8;
    m_largePoints = 10;
    m_fontWeight = 400;
    m_circlePoints = m_lang == 1 ? 7 : 8;
  } else {
    m_smallPoints = 10;
    m_largePoints = 12;
    m_fontWeight = 600;
    m_circlePoints = m_lang == 1 ? 8 : 10;
  }
  // Fills the labels and colours that Draw needs. An override in a derived class would not run
  // from this constructor.
  CSolenDataView::ReadIniFile(kGraphIniPath);
}

// An empty path means the file m_ini already has. The label helper puts a space in front as a left
// margin, so even a label without text is a space and not empty.
long CSolenDataView::ReadIniFile(const std::string& path) {
  const std::string file = path.empty() ? m_ini.GetFilePath() : path;
  auto text = [&](const char* key, const char* def = "") { return m_ini.ReadString(file, m_section, key, def); };
  auto label = [&](const char* key) { return " " + text(key); };
  const SectionReader ini(m_ini, file, m_section);
  auto colour = [&](const char* key) { return ini.Colour(key); };
  m_leftSpace = text("LEFTSPACE");
  m_leftSpace2 = text("LEFTSPACE2");
  m_stepLabel = label("STEP_LABEL");
  m_energyLabel = label("ACTIVITY_CAL");
  m_timeLabel = label("ACTIVITY_MIN");
  m_rangeLabel = label("ACTIVITY_RANGE");
  m_totalLabel = label("TOTAL_EXPENDITURE_LABEL");
  m_weightLabels = {label(kWeightLabelKg), label(kWeightLabelPound)};
  // Metric until ReadDataFile chooses by the request line. Reading the INI again resets both unit
  // labels and the exercise label, so the data file has to be read after it.
  m_weightLabel = m_weightLabels.metric;
  m_effortLabel = label("GANBARI_LABEL");
  m_levelLabel = label("ACTIVITY_LEVEL");
  m_distanceLabels = {label(kDistanceLabelKm), label(kDistanceLabelMile)};
  m_distanceLabel = m_distanceLabels.metric;
  m_targetLabel = label("TARGET_LABEL");
  m_accumulateLabel = label("ACCUMULATE_LABEL");
  m_lightLabel = text("LIGHTLABEL");
  m_moderateLabel = text("MODERATELABEL");
  m_vigorousLabel = text("VIGOROUSLABEL");
  m_minuteText = text("MIN");
  m_goodText = text("GOOD_LABEL", "good");
  m_excellentText = text("EXCELLENT_LABEL", "excellent");
  m_lightColour = colour("LIGHTCOLOR_RGB");
  m_moderateColour = colour("MODERATECOLOR_RGB");
  m_vigorousColour = colour("VIGOROUSCOLOR_RGB");
  m_targetCellColour = colour("TARGETLAVELCOLOR_RGB");
  m_selectedTargetColour = colour("SELECTEDTARGETCOLOR_RGB");
  m_exerciseLabel = label("EXERCISE_LABEL_DAILY");
  return 0;
}

// The folder is found from the address of a function in this library, so it does not depend on the
// working directory. Level 2 gives jpn_ganbari2.bmp.
std::string CSolenDataView::EffortPicturePath(int level) const {
  char path[1024];
  std::snprintf(path, sizeof path, "%s%s%d%s",
                platform::ModuleDirOf(reinterpret_cast<const void*>(&EffortPictureAnchor)).c_str(),
                "/images_SlnJPN/jpn_ganbari", level, ".bmp");
  return path;
}

long CSolenDataView::ReadDataFile(const std::string& path) {
  writeLog(kGraphLogPath, "CSolenDataView::ReadDataFile");
  try {
    std::ifstream in(platform::NativePath(path), std::ios::binary);
    if (!in) return chart::kReadFileNotOpened;
    m_columns.clear();
    m_dayStatus.clear();
    m_dates.clear();
    std::string line;
    // Reads into the shared line, which the field helper below takes its values from; a column
    // must be complete before the next call.
    auto next = [&]() {
      if (!std::getline(in, line)) return false;
      if (line.size() > kLineLimit) line.resize(kLineLimit);
      return true;
    };
    if (next()) {
      static const char* const kLabelKeys[3] = {"EXERCISE_LABEL_DAILY", "EXERCISE_LABEL_WEEKLY",
                                                "EXERCISE_LABEL_MONTHLY"};
      const int mode = GetViewMode(Whole(line));
      // Modes 1 and 2 take the weekly and monthly label; other modes fall back to the daily one at
      // index 0.
      m_exerciseLabel = " " + m_ini.ReadString("", m_section, kLabelKeys[mode == 1 || mode == 2 ? mode : 0], "");
    }
    if (next()) {
      // The two borders of moderate activity, by which SplitMinutes later divides the levels of
      // each column's pie.
      m_moderateFrom = Whole(getCSV(line, 2));
      m_moderateTo = Whole(getCSV(line, 3));
      m_distanceLabel = m_distanceLabels.Of(line);
      m_weightLabel = m_weightLabels.Of(line);
    }
    next();
    while (next()) {
      DataViewColumn c;
      auto field = [&](int i) { return getCSV(line, i); };
      c.status = Whole(field(0));
      c.date = PeriodLabel(field(1), field(2));
      c.stepTarget = field(3);
      c.stepChosen = field(4);
      c.steps = field(5);
      c.timeTarget = field(6);
      c.timeChosen = field(7);
      // 450 epochs give "30.0". An empty field stays empty, so that no 0.0 is drawn and the pie is
      // not fitted to a zero time.
      c.time = field(8).empty() ? "" : OneDecimal(Num(field(8)) / 15.0);  // 4-second epochs to minutes
      c.energyTarget = field(9);
      c.energyChosen = field(10);
      c.energy = field(11);
      c.total = field(12);
      c.distance = field(13).empty() ? "" : OneDecimal(Num(field(13)));
      c.weight = field(14);
      // Fields 15 to 23, the amounts that SplitMinutes divides into light, moderate and vigorous.
      for (int i = 0; i < 9; ++i) c.levels[i] = field(15 + i);
      c.rangeFrom = field(24);
      c.rangeTo = field(25);
      // English shows the range converted by Intensity2MetsInt, the other look the field texts as
      // they are. The pie uses rangeFrom and rangeTo, not this text.
      if (English()) {
        char text[64];
        std::snprintf(text, sizeof text, "%d - %d", Intensity2MetsInt(Whole(c.rangeFrom)),
                      Intensity2MetsInt(Whole(c.rangeTo)));
        c.rangeText = text;
      } else {
        c.rangeText = c.rangeFrom + " - " + c.rangeTo;
      }
      c.exercise = field(785);
      m_dayStatus.push_back(c.status);
      // The bare field 1 is kept here, while the column's own date is the finished period label.
      m_dates.push_back(field(1));
      m_columns.push_back(std::move(c));
    }
    return 0;
  } catch (...) {
    // No exception leaves this method. Columns added before it was thrown stay in place.
    return chart::kReadException;
  }
}

// Leaves one and a half title heights free at the top: a title 20 high moves the canvas down by
// 30.
void CSolenDataView::SetCanvasRect() {
  m_canvasRect = m_drawRect;
  m_canvasRect.top += m_titleRect.Height() * 3 / 2;
}

long CSolenDataView::Draw(CRect rect, const std::string& path) {
  ReadDataFile(path);
  const long rc = DrawBackdrop(rect);  // copied once, at the end
  // The fonts and the pen do not exist yet, so there is nothing to free on this way out.
  if (rc != 0) return rc;
  m_smallFont = MakeFont(m_smallPoints, m_fontWeight, m_face);
  m_largeFont = MakeFont(m_largePoints, m_fontWeight, m_face);
  m_circleFont = MakeFont(m_circlePoints, m_fontWeight, m_face);
  HPEN pen = CreatePen(PS_SOLID, 1, m_penColour);
  const HGDIOBJ oldPen = SelectObject(m_dc, pen);
  const HGDIOBJ oldFont = SelectObject(m_dc, m_largeFont);
  SetBkMode(m_dc, TRANSPARENT);
  // Needs the large font made above, and has to come before anything that reads m_layout.
  ComputeLayout();
  // Only a result of 0 leads to the table; otherwise the backdrop and what that call drew are all
  // that is copied.
  if (DrawNoRecordsMessage() == 0) {
    Fill(m_canvasRect, m_canvasColour);
    DrawFrame();
    DrawData();
    // After the data, because the cell fills would cover the lines.
    DrawGridLines();
    DrawNoDataMessage();
    DrawExcludeMessage();
  }
  // The old objects go back first: GDI does not properly delete a font or pen that is still
  // selected.
  SelectObject(m_dc, oldFont);
  SelectObject(m_dc, oldPen);
  for (HFONT* f : {&m_smallFont, &m_largeFont, &m_circleFont}) {
    DeleteObject(*f);
    *f = nullptr;
  }
  DeleteObject(pen);
  SetTextColor(m_dc, kBlack);
  BitBlt();
  return 0;
}

// The two spacing texts from the INI serve here only as measures: their widths in the large font
// set the widths of the panel and of its label part, and the first one's height is the line
// height.
void CSolenDataView::ComputeLayout() {
  SelectObject(m_dc, m_largeFont);
  const gdi::SIZE panel = MeasureText(m_dc, m_leftSpace, DT_SINGLELINE);
  const gdi::SIZE labels = MeasureText(m_dc, m_leftSpace2, DT_SINGLELINE);
  m_layout = ComputeDataViewLayout(m_canvasRect, panel.cy, panel.cx, labels.cx, English());
}

// Empty or inverted rectangles are skipped, so callers need not check a row that has no height in
// the current layout.
void CSolenDataView::Fill(const CRect& rc, COLORREF colour) {
  if (rc.Width() > 0 && rc.Height() > 0) DrawRectangle(m_dc, rc, colour, colour, 1);
}

void CSolenDataView::HLine(int left, int right, int y) {
  MoveToEx(m_dc, left, y, nullptr);
  LineTo(m_dc, right, y);
}

void CSolenDataView::VLine(int x, int top, int bottom) {
  MoveToEx(m_dc, x, top, nullptr);
  LineTo(m_dc, x, bottom);
}

// The spaces around the text keep it off the cell's edges. A missing value leaves the cell as it
// was filled.
void CSolenDataView::Value(const CRect& cell, const std::string& text) {
  if (text.empty() || cell.Height() <= 0) return;
  gdi::RECT rc = cell;
  DrawTextExA(m_dc, " " + text + " ", &rc, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
}

void CSolenDataView::SubRowLabel(const CRect& cell, const std::string& text) {
  if (cell.Height() <= 0) return;
  gdi::RECT rc = cell;
  DrawTextExA(m_dc, text, &rc, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
}

void CSolenDataView::Underscore(const CRect& cell) {
  if (cell.Height() <= 0) return;
  gdi::RECT rc = cell;
  DrawTextExA(m_dc, "_", &rc, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
}

// Paints the canvas and the label panel. It must come before DrawData, since its fills cover the
// whole canvas.
void CSolenDataView::DrawFrame() {
  const DataViewLayout& l = m_layout;
  const bool japanese = !English();
  DrawRectangle(m_dc, m_canvasRect, m_baseColour, m_penColour, 1);
  Fill(l.area, m_canvasColour);
  if (japanese) Fill(l.panel, m_canvasColour);

  SelectObject(m_dc, m_smallFont);
  auto blockLabel = [&](const CRect& cell, const std::string& text, bool orange) {
    if (orange) Fill(cell, kLabelOrange);
    SetTextColor(m_dc, orange ? kWhite : kBlack);
    DrawTextVCenter(m_dc, cell, text, DT_LEFT);
    SetTextColor(m_dc, kBlack);
  };
  // The block's label cell spans all its sub-rows, from the panel's left edge to labelRight.
  auto blockCell = [&](const DataViewBlock& b) { return CRect(l.panel.left, b.top, l.labelRight, b.bottom); };
  blockLabel(blockCell(l.step), m_stepLabel, japanese);
  blockLabel(blockCell(l.energy), m_energyLabel, japanese);
  blockLabel(blockCell(l.time), m_timeLabel, false);
  SubRowLabel(SubRow(l.time.achievedBottom, l.time.bottom), m_rangeLabel);
  blockLabel(PanelRow(l.totalTop, l.distanceTop), m_totalLabel, false);
  blockLabel(PanelRow(l.distanceTop, l.weightTop), m_distanceLabel, false);
  blockLabel(PanelRow(l.weightTop, l.weightBottom), m_weightLabel, false);
  if (japanese) blockLabel(PanelRow(l.exerciseTop, l.exerciseBottom), m_exerciseLabel, false);
  blockLabel(PanelRow(l.effortTop, l.effortBottom), m_effortLabel, japanese);

  for (const DataViewBlock* b : {&l.step, &l.energy, &l.time}) {
    // In the Japanese look, steps and energy get a coloured target row and a large green label for
    // the achieved row, matching the colours DrawColumn gives those values. Time stays plain.
    const bool marked = japanese && b != &l.time;
    if (marked) Fill(SubRow(b->top, b->targetBottom), m_selectedTargetColour);
    SubRowLabel(SubRow(b->top, b->targetBottom), m_targetLabel);
    if (marked) {
      SelectObject(m_dc, m_largeFont);
      SetTextColor(m_dc, kAchievedGreen);
    }
    SubRowLabel(SubRow(b->targetBottom, b->achievedBottom), m_accumulateLabel);
    SelectObject(m_dc, m_smallFont);
    SetTextColor(m_dc, kBlack);
  }
  DrawActivityLevelLegend();
}

// The heading takes the top quarter of the row, and the three colour keys follow below it.
void CSolenDataView::DrawActivityLevelLegend() {
  const DataViewLayout& l = m_layout;
  const int quarter = (l.levelBottom - l.levelTop) / 4;
  SubRowLabel(PanelRow(l.levelTop, l.levelTop + quarter), m_levelLabel);
  const gdi::SIZE w = MeasureText(m_dc, "W", DT_SINGLELINE);
  const int x = l.panel.left + w.cx * 3 / 2;
  int top = l.levelTop + quarter + quarter / 5;
  const std::pair<const std::string*, COLORREF> lines[3] = {
      {&m_lightLabel, m_lightColour}, {&m_moderateLabel, m_moderateColour}, {&m_vigorousLabel, m_vigorousColour}};
  for (const auto& [text, colour] : lines) {
    // The added space lets an empty label be measured too. The colour square has this height as
    // its side and ends at x. At height 15 the next line starts 18 lower, as 15 / 5 adds a gap of
    // 3.
    const int height = MeasureText(m_dc, *text + " ", DT_SINGLELINE).cy;
    DrawRectangle(m_dc, CRect(x - height, top, x, top + height), colour, m_penColour, 1);
    gdi::RECT rc{x, top, l.panel.right, top + height};
    DrawTextExA(m_dc, " " + *text, &rc, DT_LEFT | DT_SINGLELINE);
    top += height + height / 5;
  }
}

void CSolenDataView::DrawData() {
  const int n = static_cast<int>(m_columns.size());
  for (int k = 0; k < n; ++k) DrawColumn(k, n);
}

// Draws column k of n from back to front: cell fills, then texts, effort mark and pie, then the
// underscores and the left border. Cells come from the same m_layout as the panel's labels, which
// keeps the rows in line.
void CSolenDataView::DrawColumn(int k, int n) {
  const DataViewLayout& l = m_layout;
  const DataViewColumn& c = m_columns[static_cast<std::size_t>(k)];
  const bool english = English();
  auto cell = [&](int top, int bottom) { return DataViewColumnRect(l.area, k, n, top, bottom); };
  // An empty field counts as 0, so it gets the plain target colour.
  auto chosenColour = [&](const std::string& chosen) {
    return Whole(chosen) == 0 ? m_targetCellColour : m_selectedTargetColour;
  };
  const CRect stepTarget = cell(l.step.top, l.step.targetBottom), steps = cell(l.step.targetBottom, l.step.bottom);
  const CRect energyTarget = cell(l.energy.top, l.energy.targetBottom),
              energy = cell(l.energy.targetBottom, l.energy.bottom);
  // Time has a third sub-row for the range, so its value cell ends at achievedBottom, while steps
  // and energy reach down to the block's bottom.
  const CRect timeTarget = cell(l.time.top, l.time.targetBottom),
              time = cell(l.time.targetBottom, l.time.achievedBottom), range = cell(l.time.achievedBottom, l.time.bottom);
  const CRect total = cell(l.totalTop, l.distanceTop), distance = cell(l.distanceTop, l.weightTop),
              weight = cell(l.weightTop, l.weightBottom), exercise = cell(l.exerciseTop, l.exerciseBottom);
  const CRect effortCell = cell(l.effortTop, l.effortBottom);

  // Target cells.
  Fill(stepTarget, english ? m_selectedTargetColour : chosenColour(c.stepChosen));
  // English does not look at the chosen flags: its step and time targets have one fixed colour,
  // and its energy target is not filled.
  Fill(timeTarget, english ? m_selectedTargetColour : chosenColour(c.timeChosen));
  if (!english) Fill(energyTarget, chosenColour(c.energyChosen));

  // Effort cell and its working part.
  Fill(effortCell, english ? kWhite : kEffortYellow);
  const CRect effortPart = EffortPart(effortCell, l.area.Width());
  if (!english) Fill(effortPart, m_selectedTargetColour);

  SelectObject(m_dc, m_smallFont);
  SetTextColor(m_dc, kBlack);
  const CRect dateCell = cell(l.area.top, l.step.top);
  // A label too wide for its column goes on two lines.
  const bool narrow = MeasureText(m_dc, c.date, DT_SINGLELINE).cx > dateCell.Width();
  DrawTextVCenter(m_dc, dateCell, narrow ? TwoLineLabel(c.date) : c.date, DT_CENTER);
  writeLog(kGraphLogPath, "CSolenDataView::DrawData date[%s]", c.date.c_str());

  // English marks a reached target by a light green cell, filled before the text so as not to
  // cover it. The other look uses large green text and ignores the target. An empty target counts
  // as 0, so a value of 0 or more reaches it.
  auto achieved = [&](const CRect& rc, const std::string& value, const std::string& target) {
    if (english && !value.empty() && Whole(value) >= Whole(target)) Fill(rc, kReachedLightGreen);
    if (!english) {
      SelectObject(m_dc, m_largeFont);
      SetTextColor(m_dc, kAchievedGreen);
    }
    Value(rc, value);
    SelectObject(m_dc, m_smallFont);
    SetTextColor(m_dc, kBlack);
  };
  achieved(steps, c.steps, c.stepTarget);
  Value(stepTarget, c.stepTarget);
  // English energy does not go through achieved: with the empty target passed here, a value of 0
  // or more would turn the cell green.
  if (english) Value(energy, c.energy);
  else achieved(energy, c.energy, "");
  Value(energyTarget, c.energyTarget);

  // Decimals are cut off before comparing: with a target of 30, "29.9" counts as 29 and falls
  // short, while "30.4" reaches it.
  if (english && !c.time.empty() && Whole(c.time) >= Whole(c.timeTarget)) Fill(time, kReachedLightGreen);
  // Time, its target and the range are shown for status 0 only, as is the effort mark further
  // down.
  if (c.status == 0) {
    Value(time, c.time);
    Value(timeTarget, c.timeTarget);
    Value(range, c.rangeText);
  }
  Value(total, c.total);
  Value(distance, c.distance);
  Value(weight, c.weight);
  if (!english) {
    SelectObject(m_dc, m_largeFont);
    Value(exercise, c.exercise);
    SelectObject(m_dc, m_smallFont);
  }
  if (c.status == 0) DrawEffort(c, effortCell, effortPart);
  // Called whatever the status; a column without minutes gets no pie, because the method returns
  // early on a zero total.
  DrawCircleGraph(c, cell(l.levelTop, l.levelBottom));
  // In these two states the underscore marks the value cells as having no record. The exercise
  // cell is included only in the look that has that row.
  if (c.status == 2 || c.status == 3) {
    for (const CRect* rc : {&stepTarget, &steps, &energyTarget, &energy, &timeTarget, &time, &range, &total, &distance,
                            &weight})
      Underscore(*rc);
    if (!english) Underscore(exercise);
  }
  // Each column draws just its left border; the last one's right border comes from DrawGridLines.
  VLine(stepTarget.left, l.area.top, l.area.bottom);
}

// The Japanese look has a picture for every level, 0 included. English leaves the cell alone at
// level 0, writes the good text at 1 and the excellent text at other levels.
void CSolenDataView::DrawEffort(const DataViewColumn& c, const CRect& cell, const CRect& part) {
  const int level = EffortLevel(English(), c);
  if (!English()) {
    DrawBMP(m_dc, LargestCentredSquare(part), EffortPicturePath(level), SRCCOPY, 0, 0);
    return;
  }
  if (level == 0) return;
  Fill(cell, kReachedLightGreen);
  SelectObject(m_dc, m_largeFont);
  SetTextColor(m_dc, kEffortWords);
  gdi::RECT rc = cell;
  DrawTextExA(m_dc, level == 1 ? m_goodText : m_excellentText, &rc, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
  SetTextColor(m_dc, kBlack);
  SelectObject(m_dc, m_smallFont);
}

void CSolenDataView::DrawCircleGraph(const DataViewColumn& c, const CRect& cell) {
  SelectObject(m_dc, m_circleFont);
  const gdi::SIZE sample = MeasureText(m_dc, "100.0%", DT_SINGLELINE);
  const int th = sample.cy;
  // The diameter is limited by the width, or by the height less 1.2 text lines kept for the label
  // above. A cell of 80 by 120 with text 16 high allows 78 and 98, so 78 is taken.
  const int d = std::min(cell.Width() - 2, static_cast<int>(cell.Height() - 2 - 1.2 * th));
  const int left = cell.left + (cell.Width() - d) / 2;
  // Centring leaves 0.6 of a line above and the shift adds another 0.6. When height is the limit,
  // the label thus has its full 1.2 lines.
  const int top = cell.top + (cell.Height() - d) / 2 + static_cast<int>(0.6 * th);
  const CRect circle(left, top, left + d, top + d);

  // Splits the level amounts at the moderate borders; the result is then fitted to the activity
  // time in the table, and both stages are logged.
  const IntensityMinutes split = SplitMinutes(c.levels, m_moderateFrom, m_moderateTo);
  writeLog(kGraphLogPath,
           "CSolenDataView::DrawCircleGraph(org) L=[%.1f] M=[%.1f] V=[%.1f] total=[%.1f] border[%s / %s]",
           split.light, split.moderate, split.vigorous, split.Total(), c.rangeFrom.c_str(), c.rangeTo.c_str());
  // An empty activity time has nothing to fit the parts to.
  const IntensityMinutes m =
      c.time.empty() ? split : FitToActivityTime(split, Whole(c.rangeFrom), Whole(c.rangeTo), Num(c.time));
  writeLog(kGraphLogPath,
           "CSolenDataView::DrawCircleGraph(calc) L=[%.1f] M=[%.1f] V=[%.1f] total=[%.1f] save=[%s]", m.light,
           m.moderate, m.vigorous, m.Total(), c.time.c_str());
  char light[128], moderate[128], vigorous[128];
  std::snprintf(light, sizeof light, "%3.1f%s", m.light, m_minuteText.c_str());
  std::snprintf(moderate, sizeof moderate, "%3.1f%s", m.moderate, m_minuteText.c_str());
  std::snprintf(vigorous, sizeof vigorous, "%3.1f%s   ", m.vigorous, m_minuteText.c_str());
  const double total = m.Total();
  // Without this, a column with no minutes would divide by zero below, and a tiny cell would give
  // a circle without size.
  if (total < 0.01 || d <= 0) {
    SelectObject(m_dc, m_smallFont);
    return;
  }

  const double cx = (circle.left + circle.right) / 2.0, cy = (circle.top + circle.bottom) / 2.0;
  {
    SelectedObject brush(m_dc, CreateSolidBrush(m_vigorousColour));
    // The whole disc in the vigorous colour lies under the sectors, so a gap between them shows
    // that colour.
    Ellipse(m_dc, circle.left, circle.top, circle.right, circle.bottom);
  }
  // Angles add up counter-clockwise from 12 o'clock. With 10 vigorous, 20 moderate and 30 light
  // minutes, vigorous ends at 60 degrees, moderate at 180, and light takes the rest to 360.
  const double vigorousEnd = 360.0 * m.vigorous / total;
  const double moderateEnd = 360.0 * (m.moderate + m.vigorous) / total;
  auto sector = [&](double from, double to, double share, COLORREF colour) {
    // The share is a fraction of the total, so parts of one percent or less get no sector of their
    // own.
    if (share <= 0.01) return;
    // Pie uses these points only for their direction. At d, twice the circle's radius, rounding to
    // whole pixels turns the edges less than it would on the circle itself.
    const POINT a = RayPoint(cx, cy, d, from), b = RayPoint(cx, cy, d, to);
    SelectedObject brush(m_dc, CreateSolidBrush(colour));
    Pie(m_dc, circle.left, circle.top, circle.right, circle.bottom, a.x, a.y, b.x, b.y);
  };
  sector(0, vigorousEnd, m.vigorous / total, m_vigorousColour);
  sector(vigorousEnd, moderateEnd, m.moderate / total, m_moderateColour);
  sector(moderateEnd, 360.0, m.light / total, m_lightColour);

  // Each label in a box around the point halfway from the centre to the
  // middle of its sector's arc.
  auto sectorLabel = [&](double from, double to, const char* text) {
    // Light from 180 to 360 degrees has its middle at 270, 3 o'clock: with centre (50, 50) and d
    // 80 the arc point is (90, 50) and the label's point (70, 50).
    const POINT arc = RayPoint(cx, cy, d / 2.0, (from + to) / 2.0);
    const int mx = (static_cast<int>(cx) + arc.x) / 2, my = (static_cast<int>(cy) + arc.y) / 2;
    CRect box = d % 8 == 0 ? CRect(mx - d / 2, my - d / 8, mx + d / 2, my + d / 4)
                           : CRect(mx - d / 2, my - d / 4, mx + d / 2, my + d / 8);
    box.OffsetRect(0, box.Height() / 3);
    gdi::RECT rc = box;
    DrawTextExA(m_dc, text, &rc, DT_CENTER | DT_TOP);
  };
  SetTextColor(m_dc, kBlack);
  // Both labels are written even when their part is zero and has no sector.
  sectorLabel(moderateEnd, 360.0, light);
  sectorLabel(vigorousEnd, moderateEnd, moderate);
  // The vigorous label stands above the circle instead of in its sector. The box is wider than the
  // circle by a sample text on each side, so that a small circle does not cut it off.
  gdi::RECT above{circle.left - sample.cx, circle.top - th, circle.right + sample.cx, circle.top};
  DrawTextExA(m_dc, vigorous, &above, DT_CENTER | DT_TOP);
  SelectObject(m_dc, m_smallFont);
}

// Lines at the borders between rows cross both panel and columns; the one at the area's top starts
// at the columns.
void CSolenDataView::DrawGridLines() {
  const DataViewLayout& l = m_layout;
  const int left = l.panel.left, right = l.area.right;
  HLine(l.area.left, right, l.area.top);
  for (int y : {l.step.top, l.energy.top, l.time.top, l.totalTop, l.distanceTop, l.weightTop, l.effortTop, l.levelTop,
                l.levelBottom, l.panel.bottom})
    HLine(left, right, y);
  if (!English()) HLine(left, right, l.exerciseTop);
  HLine(l.area.left, right, l.time.achievedBottom);
  // These divide the sub-rows and start at labelRight, so they do not cut through the block
  // labels.
  for (int y : {l.step.targetBottom, l.energy.targetBottom, l.time.targetBottom, l.time.achievedBottom})
    HLine(l.labelRight, right, y);
  VLine(l.panel.left, l.panel.top, l.panel.bottom);
  VLine(l.area.right, l.area.top, l.area.bottom);
  // The line right of the block labels runs from the step block down to the end of time in
  // English, and to the end of energy otherwise.
  const DataViewBlock& second = English() ? l.time : l.energy;
  VLine(l.labelRight, l.step.top, second.bottom);
}
