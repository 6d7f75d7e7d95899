#include "CBMIGraph.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "DrawFunctions.h"
#include "GraphCsv.h"
#include "GraphDraw.h"
#include "GraphFile.h"
#include "GraphLog.h"
#include "GraphText.h"

using namespace gdi;

namespace {

std::string Trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

}  // namespace

CBMIGraph_Base::CBMIGraph_Base(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir,
                               HDC memDCBalloon)
    : CGraph(wnd, target, section, memDC, memDCCir, memDCBalloon) {
  m_classCount = kMaxClasses;
  CBMIGraph_Base::ReadIniFile(kGraphIniPath);
}

long CBMIGraph_Base::ReadIniFile(const std::string& path) {
  // The title, its face and character set are the root's keys, read by it.
  const SectionReader ini = SectionOf(path, kShortSectionName);
  m_classCaptions.assign(m_classCount, "");
  for (int i = 0; i < m_classCount; ++i) {
    const std::string n = std::to_string(i);
    m_classColours[i] = ini.Colour("CLASSCOLOR" + n + "_RGB");
    m_classBounds[i] = ini.Decimal("CLASSMAXVALUE" + n);
    m_classCaptions[i] = ini.Text("CLASSCAPTION" + n);
  }
  m_scaleMin = ini.Number("MIN");
  m_scaleMax = ini.Number("MAX");
  // Six classes cover the whole scale: the last one ends at its maximum.
  if (m_classCount == kMaxClasses) m_classBounds[m_classCount - 1] = m_scaleMax;
  return 0;
}

long CBMIGraph_Base::ReadDataFile(const std::string& path) {
  writeLog(kGraphLogPath, "CBMIGraph_Base::ReadDataFile");
  ChartFile f = OpenChartFile(path);
  if (!f) return chart::kReadFileNotOpened;
  try {
    char line[1280];
    std::string text;
    if (std::fgets(line, sizeof line, f.get()) && std::fgets(line, sizeof line, f.get()))
      text = Trimmed(getCSV(line, 0));
    m_valueText = text;
    m_value = text.empty() ? 0 : std::strtod(text.c_str(), nullptr);
  } catch (...) {
    return chart::kReadException;
  }
  m_classIndex = ClassIndexOf(m_value);
  return chart::kOk;
}

int CBMIGraph_Base::ClassIndexOf(double value) const {
  int index = 0;
  if (m_scaleMin > value) index = -1;
  if (m_scaleMax <= value) index = m_classCount;
  for (int i = 0; i < m_classCount; ++i) {
    if (m_classBounds[i] > value) return i;
  }
  return index;
}

long CBMIGraph_Base::Draw(CRect rect, const std::string& path) {
  // The root prepares the drawing context; its whole-chart messages are
  // painted over by the canvas, and the picture is copied once, at the end.
  if (DrawBackdrop(rect) == chart::kDrawNoTarget) return chart::kDrawNoTarget;
  ReadDataFile(path);
  DrawCanvas();
  // An empty value (no height or weight known) shows no bar and no text.
  if (!m_valueText.empty()) DrawValue();
  DrawClassScale();
  DrawTitle();
  BitBlt();
  return 0;
}

long CBMIGraph_Base::DrawCanvas() {
  DrawRectangle(m_dc, m_drawRect, m_canvasColour, m_penColour, 1);
  m_canvasRect = m_drawRect;
  return 0;
}

long CBMIGraph_Base::DrawValue() { return 0; }
long CBMIGraph_Base::DrawClassScale() { return 0; }

std::string CBMIGraph_Base::CaptionText(std::string caption) {
  ReplaceAll(caption, " __n__ ", "\n");
  return caption;
}

int CBMIGraph_Base::ValueX(double value) const {
  const CRect& c = m_canvasRect;
  if (m_scaleMax == m_scaleMin) return c.left;
  const double x = c.left + (value - m_scaleMin) * c.Width() / (m_scaleMax - m_scaleMin);
  // Far-off values stay far off without overflowing.
  return static_cast<int>(std::clamp(x, -1.0e6, 1.0e6));
}

COLORREF CBMIGraph_Base::ColourOf(int index) const {
  return m_classColours[std::clamp(index, 0, std::max(0, m_classCount - 1))];
}

// ---- CBMIGraph_Eng ----------------------------------------------------------

CBMIGraph_Eng::CBMIGraph_Eng(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir,
                             HDC memDCBalloon)
    : CBMIGraph_Base(wnd, target, section, memDC, memDCCir, memDCBalloon) {}

long CBMIGraph_Eng::DrawValue() {
  const CRect& c = m_canvasRect;
  const int bandTop = BandTop();
  const int bandBottom = BandBottom();
  const int x = std::max(c.left, ValueX(m_value));
  SelectedObject font(m_dc, PointFont(12));
  SetBkMode(m_dc, TRANSPARENT);
  constexpr UINT kLine = DT_SINGLELINE | DT_VCENTER;
  const std::string& text = m_valueText;
  if (m_classIndex < 0) {
    gdi::RECT rc{1, bandTop, c.right, bandBottom};
    DrawTextExA(m_dc, text, &rc, kLine | DT_LEFT);
    return 0;
  }
  DrawRectangle(m_dc, CRect(c.left, bandTop, x, bandBottom), ColourOf(m_classIndex), RGB(128, 128, 128), 1);
  if (m_classIndex >= m_classCount) {
    gdi::RECT rc{c.left, bandTop, c.right, bandBottom};
    DrawTextExA(m_dc, text, &rc, kLine | DT_RIGHT);
    return 0;
  }
  const int width = MeasureText(m_dc, text, DT_SINGLELINE).cx;
  if (width + kTextGap <= x - c.left) {
    // Inside the bar, also where the text would not fit beside it.
    gdi::RECT rc{c.left, bandTop, x - kTextGap, bandBottom};
    SetTextColor(m_dc, RGB(255, 255, 255));
    DrawTextExA(m_dc, text, &rc, kLine | DT_RIGHT);
  } else if (x + kTextGap + width < c.right) {
    gdi::RECT rc{x + kTextGap, bandTop, c.right, bandBottom};
    DrawTextExA(m_dc, text, &rc, kLine | DT_LEFT);
  } else {
    gdi::RECT rc{x + 5, bandTop, c.right, bandBottom};
    DrawTextExA(m_dc, text, &rc, kLine | DT_LEFT);
  }
  SetTextColor(m_dc, 0);
  return 0;
}

long CBMIGraph_Eng::DrawClassScale() {
  // Each class's caption stands at the foot of the band within the class's
  // stretch of the scale, and each bound between two classes is written
  // under the band at its tick, so the bar reads against named classes.
  const CRect& c = m_canvasRect;
  if (m_scaleMax <= m_scaleMin) return 0;
  const int bandBottom = BandBottom();
  const int barEnd = m_valueText.empty() || m_classIndex < 0 ? c.left : std::max(c.left, ValueX(m_value));
  SelectedObject font(m_dc, PointFont(kScaleTextPoints));
  SetBkMode(m_dc, TRANSPARENT);
  int left = c.left;
  for (int i = 0; i < m_classCount; ++i) {
    const bool last = i == m_classCount - 1;
    const int right = last ? c.right : std::clamp(ValueX(m_classBounds[i]), c.left, c.right);
    const std::string caption = CaptionText(m_classCaptions[static_cast<std::size_t>(i)]);
    gdi::RECT rc{left + 1, 0, right - 1, 0};
    DrawTextExA(m_dc, caption, &rc, DT_CALCRECT | DT_CENTER);
    const int height = rc.bottom - rc.top;
    rc = {left + 1, bandBottom - 2 - height, right - 1, bandBottom - 2};
    // White where the caption lies wholly on the bar; dark elsewhere, which
    // also reads on a class colour, where white on the canvas would not.
    const int textWidth = MeasureText(m_dc, caption, DT_CENTER).cx;
    SetTextColor(m_dc, (left + right + textWidth) / 2 <= barEnd ? RGB(255, 255, 255) : kScaleTextColour);
    if (right - left > 2) DrawTextExA(m_dc, caption, &rc, DT_CENTER);
    if (!last) {
      // Beyond the bar a dotted line marks where the next class begins.
      if (right > barEnd) {
        SelectedObject dots(m_dc, CreatePen(PS_DOT, 1, m_penColour));
        MoveToEx(m_dc, right, BandTop(), nullptr);
        LineTo(m_dc, right, bandBottom);
      }
      SelectedObject pen(m_dc, CreatePen(PS_SOLID, 1, m_penColour));
      MoveToEx(m_dc, right, bandBottom, nullptr);
      LineTo(m_dc, right, bandBottom + kTickLength);
      char bound[32];
      std::snprintf(bound, sizeof bound, "%g", m_classBounds[i]);
      const gdi::SIZE size = MeasureText(m_dc, bound, DT_SINGLELINE);
      gdi::RECT at{right - size.cx / 2, bandBottom + kTickLength, right - size.cx / 2 + size.cx,
                   bandBottom + kTickLength + size.cy};
      SetTextColor(m_dc, kScaleTextColour);
      if (at.bottom <= c.bottom) DrawTextExA(m_dc, bound, &at, DT_SINGLELINE);
    }
    left = right;
  }
  SetTextColor(m_dc, 0);
  return 0;
}
