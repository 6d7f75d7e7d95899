/*
 * Draws one day as a row: on the left the activity level over 24 hours as a filled curve with
 * class bands, event markers and a line of totals, on the right the minutes spent at each level as
 * horizontal bars. Set copies the day and its thresholds in, and Draw then lays out and paints
 * them. The left area must be laid out before the right one, which takes its top, bottom and
 * starting edge from it. Both sides put level n at n tenths of their height, so the digits between
 * them serve the two charts together. The language setting decides whether the right side is drawn
 * and how the left is ruled. The status of the day selects the messages.
 */
#include "CCircadianGraph.h"

#include <QLocale>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "CExpenditureGraph.h"
#include "DrawFunctions.h"
#include "GraphDate.h"
#include "GraphDraw.h"
#include "GraphText.h"

using namespace gdi;

namespace {

constexpr int kMinutesPerDay = 1440;
constexpr int kHourLabelEvery = 30;  // two-minute slots in an hour
// Events after the first ten are ignored.
constexpr int kDrawnEvents = 10;

int Trunc(double v) { return static_cast<int>(v); }

std::string Format(const char* format, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

std::string Padded(const std::string& label) { return " " + label + " "; }

// The rectangle a text measures from `at` (zero size unless given).
gdi::RECT Measured(HDC dc, const std::string& text, UINT flags, gdi::RECT at = {0, 0, 0, 0}) {
  // With DT_CALCRECT the call only fits the rectangle to the text and draws nothing. The rectangle
  // is passed by value, so the caller's copy keeps its size.
  DrawTextExA(dc, text, &at, flags | DT_CALCRECT);
  return at;
}

// A scale label measured and moved so that its middle is at x and its top
// a fifth of its height below y.
gdi::RECT LabelUnder(HDC dc, const std::string& text, int x, int y) {
  gdi::RECT rc = Measured(dc, text, DT_SINGLELINE | DT_CENTER);
  const int w = rc.right - rc.left, h = rc.bottom - rc.top;
  // The right edge is the left edge plus the full width, not x + w / 2, so an odd width loses no
  // pixel: a width of 7 runs from x - 3 to x + 4.
  return {x - w / 2, y + h / 5, x - w / 2 + w, y + h / 5 + h};
}

}  // namespace

CCircadianGraph::CCircadianGraph(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir,
                                 HDC memDCBalloon)
    : CGraph(wnd, target, section, memDC, memDCCir, memDCBalloon) {
  if (IsNarrowWorkArea(wnd)) m_messageFontSize = 10;
  m_day.levelMinutes.assign(CircadianDay::kLevels, "");
  // Called by its qualified name because a virtual call from a constructor does not reach a
  // derived class.
  CCircadianGraph::ReadIniFile(kGraphIniPath);
}

long CCircadianGraph::ReadIniFile(const std::string& path) {
  const SectionReader ini = SectionOf(path);
  m_vigorousColour = ini.Colour("VIGOROUSCOLOR_RGB");
  m_moderateColour = ini.Colour("MODERATECOLOR_RGB");
  m_lightColour = ini.Colour("LIGHTCOLOR_RGB");
  m_polygonColour = ini.Colour("POLYGONCOLOR_RGB");
  m_eventColour = ini.Colour("EVENTCOLOR_RGB");
  m_vigorousLabel = ini.Text("VIGOROUSLABEL");
  m_moderateLabel = ini.Text("MODERATELABEL");
  m_lightLabel = ini.Text("LIGHTLABEL");
  m_calmLabel = ini.Text("CALMLABEL");
  m_intensityHeading = ini.Text("INTENSITY");
  m_minutesCaption = ini.Text("MIN");
  m_stepUnit = ini.Text("STEPUNIT");
  m_activityEnergyUnit = ini.Text("ACTCALUNIT");
  m_totalEnergyUnit = ini.Text("TOTALCALUNIT");
  m_timeUnit = ini.Text("TIMEUNIT");
  m_exerciseLabel = ini.Text("EXERCISE_LABEL");
  m_exerciseUnit = ini.Text("EXERCISE_UNIT");
  m_torokenText = ini.Text("TOROKEN");
  const QLocale locale = QLocale::system();
  for (int d = 0; d < 7; ++d)
    m_dayNames[static_cast<std::size_t>(d)] = CutText(locale.dayName(d + 1, QLocale::ShortFormat).toStdString(), 99);
  return 0;
}

HFONT CCircadianGraph::PointFont(int points, int escapement) const {
  return MakeFont(points, FW_NORMAL, m_face, escapement);
}

// Both thresholds belong to the moderate class: with a lower of 4 and an upper of 6, levels 1 to 3
// are light, 4 to 6 moderate and 7 upward vigorous.
COLORREF CCircadianGraph::LevelColour(int level) const {
  if (level < m_thresholds.lower) return m_lightColour;
  if (level <= m_thresholds.upper) return m_moderateColour;
  return m_vigorousColour;
}

void CCircadianGraph::Set(HWND wnd, HDC target, CRect rect, const CircadianDay& day, IntensityThresholds thresholds,
                          int row) {
  CGraph::Initialize(wnd, target, nullptr, nullptr, nullptr);
  m_drawRect = rect;
  m_row = row;
  m_thresholds = thresholds;
  m_day = day;
  // The row shows a single day, so the status list gets exactly one entry.
  m_dayStatus.assign(1, day.status);
  m_title.text.clear();  // the rows carry no title
  // Measures on m_target with the fonts of this chart, so it has to follow Initialize.
  CalcLongestDay();
}

void CCircadianGraph::Clear() {
  m_day = CircadianDay{};
  m_day.levelMinutes.assign(CircadianDay::kLevels, "");
  m_dayStatus.clear();
}

void CCircadianGraph::CalcLongestDay() {
  HDC dc = m_target;
  SelectedObject font(dc, PointFont(m_dateFontSize));
  // Starting below zero makes the first name win even at zero width. Names of equal width keep the
  // earlier one.
  int widest = -1;
  for (const std::string& name : m_dayNames) {
    const gdi::RECT rc = Measured(dc, name, 0);
    if (rc.right - rc.left > widest) {
      widest = rc.right - rc.left;
      m_longestDayName = name;
    }
  }
}

long CCircadianGraph::Draw(CRect rect, const std::string& path) {
  const long rc = CGraph::Draw(rect, path);
  // A blank row leaves here with the base class's result, before the layout and before the BitBlt
  // below.
  if (rc != 0 || !m_day.present) return rc;  // nothing to draw on, or a blank row
  // Status 4 replaces the whole graph by a message. The two messages after the graphs are written
  // over them instead. Each returns 0 when it does not apply and -1 when it has drawn.
  if (DrawNoRecordsMessage() == 0) {
    SetLeftRect();
    SetRightRect();
    DrawLeftGraph();
    DrawRightGraph();
    DrawNoDataMessage();
    DrawExcludeMessage();
  }
  BitBlt();
  return 0;
}

long CCircadianGraph::DrawNoRecordsMessage() {
  if (m_day.status != 4) return 0;
  m_noRecords = 1;
  SetBkMode(m_dc, TRANSPARENT);
  DrawMessage(m_noRecordsMessage, m_noRecordsColour);
  return -1;
}

long CCircadianGraph::DrawNoDataMessage() {
  if (m_day.status != 2 && m_day.status != 3) return 0;
  m_noData = 1;
  SetBkMode(m_dc, TRANSPARENT);
  DrawMessage(m_noDataMessage, m_noDataColour);
  return -1;
}

long CCircadianGraph::DrawExcludeMessage() {
  if (m_day.status != 1) return 0;
  // Excluding a day takes precedence, so the flags of the other two messages are cleared.
  m_exclude = 1;
  m_noData = 0;
  m_noRecords = 0;
  SetBkMode(m_dc, TRANSPARENT);
  DrawMessage(m_excludeMessage, m_excludeColour);
  return -1;
}

// Works out the left chart from the fonts of the texts around it, so that larger fonts take more
// room. Each font sits in its own block, which puts the previous one back before the next is
// selected.
void CCircadianGraph::SetLeftRect() {
  const CRect& c = m_drawRect;
  int labelHeight = 0;
  {
    SelectedObject font(m_dc, PointFont(m_classLabelFontSize, 900));
    int widest = -1;
    for (const std::string* label : {&m_calmLabel, &m_lightLabel, &m_moderateLabel, &m_vigorousLabel}) {
      const gdi::RECT rc = Measured(m_dc, Padded(*label), DT_CENTER);
      if (rc.right - rc.left > widest) {
        widest = rc.right - rc.left;
        labelHeight = rc.bottom - rc.top;
      }
    }
  }
  // Two label heights for the class bands and a gap of 4 pixels; DrawClasses takes the same 4 off
  // again to find the right edge of its bands.
  m_left.left = c.left + 2 * labelHeight + 4;
  {
    SelectedObject font(m_dc, PointFont(m_dateFontSize));
    const gdi::RECT rc = Measured(m_dc, Padded(m_vigorousLabel), DT_CENTER);
    // Leaves 1.2 line heights above the chart for the date.
    m_left.top = c.top + Trunc(1.2 * (rc.bottom - rc.top));
  }
  // In language 1 the right chart is not drawn, so the left one takes nearly the full width. In a
  // row 600 wide starting at 0 it ends at 588, otherwise at 500.
  m_left.right = m_lang == 1 ? c.right - c.Width() / 50 : c.left + c.Width() * 5 / 6;
  {
    SelectedObject font(m_dc, PointFont(m_axisFontSize));
    const gdi::RECT rc = Measured(m_dc, Padded(m_vigorousLabel), DT_CENTER);
    // The 2.5 line heights below hold the hour numbers and the event markers.
    m_left.bottom = c.bottom - Trunc(2.5 * (rc.bottom - rc.top));
  }
}

void CCircadianGraph::SetRightRect() {
  SelectedObject font(m_dc, PointFont(m_axisFontSize));
  const gdi::RECT rc = Measured(m_dc, "000", DT_CENTER);
  const int w = rc.right - rc.left;
  // The width of three digits on the left makes room for the level digits. The larger margin on
  // the right is for the maximum's label, which is centred on the chart's edge and so sticks out
  // by half its width.
  m_right = CRect(m_left.right + w, m_left.top, m_drawRect.right - 4 * w / 3, m_left.bottom);
}

void CCircadianGraph::DrawLeftGraph() {
  const int L = m_left.left, R = m_left.right, T = m_left.top, B = m_left.bottom, H = m_left.Height();
  DrawRectangle(m_dc, m_left, m_canvasColour, m_canvasColour, 1);
  {
    SelectedObject pen(m_dc, CreatePen(PS_SOLID, 1, m_penColour));
    auto line = [&](int y) {
      MoveToEx(m_dc, L, y, nullptr);
      LineTo(m_dc, R, y);
    };
    if (m_lang != 0) {
      // The two lines lie half a level outside the thresholds, since a level is a tenth of the
      // height and H / 20 is half of that. At a height of 200 with thresholds 4 and 6 they are 70
      // and 130 pixels above the bottom, at levels 3.5 and 6.5.
      line(Trunc(B - H * m_thresholds.lower * 0.1 + H / 20));
      line(Trunc(B - H * m_thresholds.upper * 0.1 - H / 20));
    } else {
      for (int i = 1; i <= 9; ++i) line(T + i * H / 10);
    }
  }
  // The curve is filled after the rules and so covers them. The totals are written on top of it,
  // and the frame comes last so that nothing cuts into it.
  DrawClasses();
  DrawDate();
  DrawEvent();
  DrawPolygon();
  WriteMessage();
  DrawTransParentRectangle(m_dc, m_left, m_baseColour, m_penColour, 1);
}

// Paints the three class bands left of the chart, each with its label turned upward. The bands
// meet half a level below the lower and half a level above the upper threshold, and together they
// reach from level 0.5 to 9.5. Both language branches aim at the same heights and differ only in
// how they round.
void CCircadianGraph::DrawClasses() {
  const int B = m_left.bottom, H = m_left.Height();
  const double lower = m_thresholds.lower, upper = m_thresholds.upper;
  const int top = m_left.top + H / 20;
  int vigorousBottom, moderateBottom;
  if (m_lang == 0) {
    vigorousBottom = B - Trunc(H * (upper + 0.5) * 0.1);
    moderateBottom = B - Trunc(H * (lower - 0.5) * 0.1);
  } else {
    vigorousBottom = B - Trunc(H * upper * 0.1) - H / 20;
    moderateBottom = B - Trunc(H * lower * 0.1) + H / 20;
  }
  const int lightBottom = B - H / 20;
  struct Band {
    int top, bottom;
    COLORREF colour;
    const std::string& label;
  } bands[] = {{top, vigorousBottom, m_vigorousColour, m_vigorousLabel},
               {vigorousBottom, moderateBottom, m_moderateColour, m_moderateLabel},
               {moderateBottom, lightBottom, m_lightColour, m_lightLabel}};
  const int left = m_drawRect.left, right = m_left.left - 4;
  SelectedObject font(m_dc, PointFont(m_classLabelFontSize, 900));
  SetBkMode(m_dc, TRANSPARENT);
  for (const Band& band : bands) {
    DrawRectangle(m_dc, CRect(left, band.top, right, band.bottom), band.colour, band.colour, 0);
    const std::string label = CutText(band.label, 250);
    const gdi::RECT rc = Measured(m_dc, label, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    // The turned text runs upward, so it starts half its length below the middle of the band and
    // ends as far above it.
    TextOutA(m_dc, left + (right - left) / 4, (band.top + band.bottom) / 2 + (rc.right - rc.left) / 2, label);
  }
}

void CCircadianGraph::DrawDate() {
  SelectedObject font(m_dc, PointFont(m_dateFontSize));
  SetTextColor(m_dc, 0);
  SetBkMode(m_dc, TRANSPARENT);
  const std::string text = FormatDateEx(m_day.date, m_dateFormatKey, m_locale);
  // The rectangle starts without height, and measuring extends it downward to the lines of the
  // date. The result is kept in m_dateRect.
  gdi::RECT rc = Measured(m_dc, text, DT_LEFT | DT_TOP,
                          {m_drawRect.left, m_drawRect.top + 1, m_left.right, m_drawRect.top + 1});
  m_dateRect = rc;
  DrawTextExA(m_dc, text, &rc, DT_LEFT | DT_TOP);
  SetBkColor(m_dc, m_baseColour);
}

void CCircadianGraph::DrawEvent() {
  const int L = m_left.left, B = m_left.bottom, W = m_left.Width();
  // The marker's size follows the context's own font, not a chart font.
  const gdi::RECT zero = Measured(m_dc, "0", 0, {0, 0, 1, 1});
  const int s = zero.bottom - zero.top;
  const int count = std::min(kDrawnEvents, static_cast<int>(m_day.events.size()));
  for (int e = 0; e < count; ++e) {
    int minute;
    // An event whose time cannot be read is left out, but still counts as one of the ten.
    if (!EventMinute(m_day.events[static_cast<std::size_t>(e)], &minute)) continue;
    // Centres the marker on its minute: 720 of 1440 falls in the middle of the chart.
    const int left = L + W * minute / kMinutesPerDay - s / 2, right = left + s;
    int top = B + s, bottom = B + 2 * s;
    // A marker that would leave the picture is moved up whole, so it keeps its size and may come
    // closer to the hour numbers.
    if (bottom > m_drawRect.bottom) {
      top -= bottom - m_drawRect.bottom;
      bottom = m_drawRect.bottom;
    }
    // The triangle stands on its base and its tip points up at the time axis.
    const gdi::POINT corners[3] = {{left, bottom}, {right, bottom}, {(left + right) / 2, top}};
    HRGN region = CreatePolygonRgn(corners, 3, ALTERNATE);
    gdi::HBRUSH brush = CreateSolidBrush(m_eventColour);
    FillRgn(m_dc, region, brush);
    DeleteObject(brush);
    DeleteObject(region);
  }
}

// Builds the curve's points and writes the hour scale in the same loop, then fills the area and
// traces its outline. A value is a level, and 10 would reach the top: level 5 in a chart 200 high
// lies 100 pixels above the bottom.
void CCircadianGraph::DrawPolygon() {
  const int L = m_left.left, R = m_left.right, B = m_left.bottom, W = m_left.Width(), H = m_left.Height();
  SelectedObject font(m_dc, PointFont(m_axisFontSize));
  SetBkMode(m_dc, TRANSPARENT);
  std::vector<gdi::POINT> points;
  points.reserve(CircadianDay::kValues + 2);
  // The first and last points lie on the baseline, so the filled area closes along it and not on a
  // slant between the first and last values.
  points.push_back({L, B});
  for (int i = 0; i < CircadianDay::kValues; ++i) {
    points.push_back({L + W * i / CircadianDay::kValues, B - Trunc(H * m_day.values[static_cast<std::size_t>(i)] * 0.1)});
    if (i % kHourLabelEvery != 0) continue;
    const int hour = i / kHourLabelEvery;
    // The hour is placed by its share of 24 and the curve by its share of kValues. The two agree
    // only while 24 * kHourLabelEvery, which is 720, equals the number of values.
    const int x = L + W * hour / 24;
    const std::string label = std::to_string(hour);
    gdi::RECT rc = Measured(m_dc, label, 0, {x, B, x, B});
    const int w = rc.right - rc.left, h = rc.bottom - rc.top;
    rc.left -= w / 2;
    rc.right -= w / 2;
    rc.top += h / 2;
    rc.bottom += h / 2;
    DrawTextExA(m_dc, label, &rc, DT_CENTER);
    const int mid = (rc.left + rc.right) / 2;
    MoveToEx(m_dc, mid, B - h / 5, nullptr);
    LineTo(m_dc, mid, B + h / 5);
  }
  points.push_back({R, B});
  HRGN region = CreatePolygonRgn(points.data(), static_cast<int>(points.size()), ALTERNATE);
  gdi::HBRUSH brush = CreateSolidBrush(m_polygonColour);
  FillRgn(m_dc, region, brush);
  DeleteObject(brush);
  DeleteObject(region);
  SelectedObject pen(m_dc, CreatePen(PS_SOLID, 1, m_penColour));
  Polyline(m_dc, points.data(), static_cast<int>(points.size()));
}

void CCircadianGraph::WriteMessage() {
  char buf[2048];
  std::string exercise;
  // A negative value means no exercise text, while 0 is still written as 0.0. The text is used
  // only in language 0.
  if (m_day.exercise > -1) {
    std::snprintf(buf, sizeof buf, " %s %.1f %s", m_exerciseLabel.c_str(), static_cast<double>(m_day.exercise),
                  m_exerciseUnit.c_str());
    // Copied out at once, because the buffer is reused for the whole message below.
    exercise = buf;
  }
  // Changes the member itself, so it must come before its c_str() is taken below: altering the
  // string can invalidate an earlier pointer.
  if (m_lang != 0) ReplaceAll(m_activityEnergyUnit, "  ", "\n");
  const char* steps = m_stepUnit.c_str();
  const char* act = m_activityEnergyUnit.c_str();
  const char* total = m_totalEnergyUnit.c_str();
  const CircadianDay& d = m_day;
  if (d.torokenFlag && m_lang != 0)
    std::snprintf(buf, sizeof buf, "%d %s %d %s %d %s %-.1f %s\n %s", d.steps, steps, d.activityEnergy, act,
                  d.totalEnergy, total, d.activityMinutes, m_timeUnit.c_str(), m_torokenText.c_str());
  else if (d.torokenFlag)
    std::snprintf(buf, sizeof buf, "%d %s %d %s %d %s\n%s%s", d.steps, steps, d.activityEnergy, act, d.totalEnergy,
                  total, m_torokenText.c_str(), exercise.c_str());
  else if (m_lang != 0)
    std::snprintf(buf, sizeof buf, "%d %s %d %s %d %s %-.1f %s", d.steps, steps, d.activityEnergy, act,
                  d.totalEnergy, total, d.activityMinutes, m_timeUnit.c_str());
  else
    std::snprintf(buf, sizeof buf, "%d %s %d %s %d %s%s", d.steps, steps, d.activityEnergy, act, d.totalEnergy,
                  total, exercise.c_str());
  SelectedObject font(m_dc, PointFont(m_messageFontSize));
  SetBkMode(m_dc, TRANSPARENT);
  gdi::RECT rc = m_left;
  int dx = m_left.Height() / 20;
  // Language 0 moves the text further right by the width of one star sign. The measured rectangle
  // starts at 0, so its right edge is that width.
  if (m_lang == 0) dx += Measured(m_dc, "☆", 0).right;
  rc.left += dx;
  rc.right += dx;
  rc.top += m_left.Height() / 20;
  rc.bottom += m_left.Height() / 20;
  DrawTextExA(m_dc, buf, &rc, DT_LEFT | DT_TOP);
}

// Draws the minutes at each level as bars, with the level digits to the left and a minute scale
// below. Language 1 has no right chart, and SetLeftRect has then already given its room to the
// left one.
void CCircadianGraph::DrawRightGraph() {
  if (m_lang == 1) return;
  const int RL = m_right.left, RT = m_right.top, RR = m_right.right, RB = m_right.bottom;
  const int RW = m_right.Width(), RH = m_right.Height();
  const int B = m_left.bottom, H = m_left.Height();
  SelectedObject font(m_dc, PointFont(m_axisFontSize));
  SetTextColor(m_dc, 0);
  SetBkMode(m_dc, TRANSPARENT);
  DrawRectangle(m_dc, m_right, m_canvasColour, m_canvasColour, 0);

  const gdi::RECT nine = Measured(m_dc, "9", DT_SINGLELINE | DT_CENTER);
  const int w9 = nine.right - nine.left, h9 = nine.bottom - nine.top;
  for (int t = 1; t <= 9; ++t) {
    // The digit is centred on t tenths of the height, where the left chart has the same level, and
    // ends 3 pixels before the right chart.
    gdi::RECT rc{RL - 3 - w9, B - t * H / 10 - h9 / 2, RL - 3, B - t * H / 10 - h9 / 2 + h9};
    DrawTextExA(m_dc, std::to_string(t), &rc, DT_SINGLELINE | DT_LEFT);
  }

  auto scaleLabel = [&](int value, int x) {
    gdi::RECT rc = LabelUnder(m_dc, std::to_string(value), x, RB);
    DrawTextExA(m_dc, std::to_string(value), &rc, DT_SINGLELINE | DT_CENTER);
    return rc;
  };
  scaleLabel(0, RL);
  {
    SelectedObject pen(m_dc, CreatePen(PS_DOT, 1, m_penColour));
    // The step must be positive or the loop would not end. The maximum is left out here and
    // written afterwards, because its rectangle is needed to place the caption: with a step of 20
    // and a maximum of 60 the loop handles 20 and 40.
    for (int v = m_scaleStep; v < m_scaleMax; v += m_scaleStep) {
      const int x = RL + RW * v / m_scaleMax;
      MoveToEx(m_dc, x, RT, nullptr);
      LineTo(m_dc, x, RB);
      scaleLabel(v, x);
    }
  }
  const gdi::RECT maxLabel = scaleLabel(m_scaleMax, RR);

  const std::string caption = CutText(m_minutesCaption, 255);
  gdi::RECT rc = Measured(m_dc, caption, DT_SINGLELINE | DT_CENTER);
  rc = {maxLabel.left, maxLabel.bottom + (maxLabel.bottom - maxLabel.top) / 5, maxLabel.left + rc.right - rc.left,
        maxLabel.bottom + (maxLabel.bottom - maxLabel.top) / 5 + rc.bottom - rc.top};
  DrawTextExA(m_dc, caption, &rc, DT_SINGLELINE | DT_CENTER);

  const std::string heading = CutText(m_intensityHeading, 255);
  rc = Measured(m_dc, heading, DT_SINGLELINE | DT_CENTER);
  rc = {RL, RT - 2 - (rc.bottom - rc.top), RL + rc.right - rc.left, RT - 2};
  DrawTextExA(m_dc, heading, &rc, DT_SINGLELINE | DT_CENTER);

  const int levels = std::min(CircadianDay::kLevels, static_cast<int>(m_day.levelMinutes.size()));
  for (int n = 1; n <= levels; ++n) {
    const double minutes = std::strtod(m_day.levelMinutes[static_cast<std::size_t>(n - 1)].c_str(), nullptr);
    // Minutes at or above the maximum fill the whole width, while the number written beside the
    // bar stays the real one.
    const int right = minutes < m_scaleMax ? RL + Trunc(minutes * RW / m_scaleMax) : RR;
    // A bar spans half a level to each side of its digit, less a pixel at top and bottom. At a
    // height of 200, level 3 runs from 69 down to 51 pixels above the bottom, centred on 60.
    const CRect bar(RL, RB - RH * (2 * n + 1) / 20 + 1, right, RB - RH * (2 * n - 1) / 20 - 1);
    DrawRectangle(m_dc, bar, LevelColour(n), m_penColour, 1);
    const std::string value = Format("%-.1f", minutes);
    const int mid = (bar.top + bar.bottom) / 2;
    // A value keeps a digit's width from its bar's end: right of an empty
    // bar a closer "0.0" would read as one number with its level's digit.
    const int gap = std::max(3, w9);
    gdi::RECT text = Measured(m_dc, value, DT_SINGLELINE, {right + gap, mid, right + gap, mid});
    const int h = text.bottom - text.top;
    text.top -= h / 2;
    text.bottom -= h / 2;
    if (text.right > RR) {
      // No room right of the bar: the value goes inside its right end.
      SetBkMode(m_dc, TRANSPARENT);
      gdi::RECT inside{RL, text.top, right, text.bottom};
      DrawTextExA(m_dc, value, &inside, DT_SINGLELINE | DT_RIGHT);
    } else {
      // The opaque background wipes the dotted scale lines behind the number. It is switched back
      // at once, since later text has to be transparent.
      SetBkMode(m_dc, OPAQUE);
      SetBkColor(m_dc, m_canvasColour);
      DrawTextExA(m_dc, value, &text, DT_SINGLELINE | DT_RIGHT);
      SetBkMode(m_dc, TRANSPARENT);
    }
  }
  DrawTransParentRectangle(m_dc, m_right, m_baseColour, m_penColour, 1);
}
