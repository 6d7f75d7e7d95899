/*
 * Turns a settings section and a header file into the texts and cells of a report's header block.
 * The constructor loads labels, units and sample texts; GetData joins file fields with those units
 * into slots, so the settings must be read before it. Draw adds the current date and clears the
 * area, but does not read the header file itself. The remaining helpers serve derived classes:
 * LayoutFourRows sizes cells from the sample texts, and DrawLabel and DrawValue write into a cell.
 */
#include "CReportHeader.h"

#include <fstream>
#include <vector>

#include "CGraph.h"
#include "DrawFunctions.h"
#include "GraphCsv.h"
#include "GraphDate.h"
#include "GraphText.h"
#include "SectionReader.h"
#include "fs/NativePath.h"
#include "seams/Clock.h"

namespace {

constexpr std::size_t kMaxLine = 2047;

// The header file's lines, numbered from 1; a line past the end of the file
// reads as the last line there is.
class HeaderLines {
 public:
  explicit HeaderLines(std::ifstream& in) {
    std::string line;
    while (std::getline(in, line)) {
      // The file is opened in binary mode, so a line ended by CR LF still carries its CR, which
      // would otherwise stay in the last field.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines_.push_back(CutText(line, kMaxLine));
    }
  }
  std::string Field(int lineNo, int field) const {
    if (lines_.empty()) return {};
    const std::size_t i = std::min<std::size_t>(static_cast<std::size_t>(lineNo), lines_.size()) - 1;
    const std::vector<std::string> fields = SplitQuotedFields(lines_[i]);
    return field < static_cast<int>(fields.size()) ? fields[static_cast<std::size_t>(field)] : std::string();
  }

 private:
  std::vector<std::string> lines_;
};

std::string Padded(const std::string& value) { return " " + value + " "; }
// "5000" and "Steps" give " 5000 Steps "; an empty value still shows its unit.
std::string WithUnit(const std::string& value, const std::string& unit) { return " " + value + " " + unit + " "; }

}  // namespace

CReportHeader::CReportHeader(const char* section) : m_ini(kGraphIniPath), m_section(section ? section : "") {
  m_cells.fill(CRect(0, 0, 0, 0));
  ReadIniFile(kGraphIniPath);
}

int CReportHeader::ReadIniFile(const char* file) {
  const SectionReader ini(m_ini, file ? file : "", m_section);
  const SectionReader common = ini.Section(kCommonSection);
  m_face = common.Text("FONT");
  m_charSet = common.Number("CHARSET");
  m_locale = common.Text("LOCALE");
  m_dateFormat = ini.Text("DATE_FORMAT_TYPE");
  if (m_dateFormat.empty()) m_dateFormat = common.Text("GRAPH_DATE_FORMAT_TYPE");
  // The order must match the Label enum, since key i is stored as label i; a key inserted here
  // alone would shift the labels after it.
  static const char* const kLabelKeys[kLabelCount] = {
      "NAME_LABEL", "GROUP_LABEL", "NICKNAME_LABEL", "DATE_LABEL", "COMMENT_LABEL", "HEIGHT_LABEL",
      "WEIGHT_LABEL", "SEX_LABEL", "AGE_LABEL", "BMI_LABEL", "EXCLUDE_LABEL", "DURING_LABEL", "SITE_LABEL",
      "EFFECTIVEDAYS_LABEL", "STEP_TARGET_LABEL", "CAL_TARGET_LABEL", "ACT_TARGET_LABEL", "MODERATE_LABEL",
      "AVE_ACT_CAL_LABEL", "MAX_ACT_CAL_LABEL", "AVE_TOTAL_CAL_LABEL", "MAX_TOTAL_CAL_LABEL", "AVE_STEP_LABEL",
      "MAX_STEP_LABEL"};
  for (int i = 0; i < kLabelCount; ++i) m_labels[i] = CutText(ini.Text(kLabelKeys[i]), kMaxText);
  static const char* const kSampleKeys[kSampleCount] = {"1ST_LABEL", "2ND_LABEL", "3RD_LABEL", "4TH_LABEL",
                                                        "1ST_TEXT",  "2ND_TEXT",  "3RD_TEXT",  "4TH_TEXT"};
  for (int i = 0; i < kSampleCount; ++i) m_samples[i] = ini.Text(kSampleKeys[i]);
  m_headerSize = ini.Number("HEADER_SIZE");
  static const char* const kUnitKeys[kUnitCount] = {"PERSON_UNIT", "AGE_UNIT", "CAL_UNIT", "STEP_UNIT",
                                                    "MIN_UNIT",    "KM_UNIT",  "MILE_UNIT", "KG_UNIT",
                                                    "LBS_UNIT",    "DAYS_UNIT"};
  for (int i = 0; i < kUnitCount; ++i) m_units[i] = ini.Text(kUnitKeys[i]);
  static const char* const kTitleKeys[3] = {"LEFT_HEADER", "CENTER_HEADER", "RIGHT_HEADER"};
  for (int i = 0; i < 3; ++i) m_pageTitles[i] = ini.Text(kTitleKeys[i]);
  return 0;
}

std::string CReportHeader::UnitOr(Unit unit, const char* fallback) const {
  return m_units[unit].empty() ? fallback : m_units[unit];
}

void CReportHeader::SetSlot(Slot slot, std::string text) { m_slots[slot] = CutText(std::move(text), kMaxText); }

int CReportHeader::GetData(const CString& headerFile) {
  std::ifstream in(platform::NativePath(headerFile), std::ios::binary);
  if (!in) return -1;
  const HeaderLines file(in);
  // These two units have no fallback word, so an absent key leaves the name and the age without a
  // unit.
  const std::string& personUnit = m_units[kPersonUnit];
  const std::string& ageUnit = m_units[kAgeUnit];
  const std::string days = UnitOr(kDaysUnit, "Days");
  const std::string steps = UnitOr(kStepUnit, "Steps");
  const std::string minutes = UnitOr(kMinUnit, "min.");
  const std::string calories = UnitOr(kCalUnit, "Cal");
  // The unit follows the last name without a space, and an empty middle name leaves two spaces in
  // a row.
  SetSlot(kNameLine, " " + file.Field(1, 0) + " " + file.Field(1, 1) + " " + file.Field(1, 2) + personUnit);
  SetSlot(kFirstName, file.Field(1, 0));
  SetSlot(kMiddleName, file.Field(1, 1));
  SetSlot(kLastName, file.Field(1, 2));
  SetSlot(kGroup, " " + file.Field(1, 4));
  SetSlot(kNickname, file.Field(1, 3));
  SetSlot(kComment, " " + file.Field(2, 0));
  SetSlot(kHeight, Padded(file.Field(3, 2)));
  SetSlot(kWeight, Padded(file.Field(3, 3)));
  SetSlot(kSex, Padded(file.Field(3, 1)));
  SetSlot(kAge, WithUnit(file.Field(3, 0), ageUnit));
  SetSlot(kBmi, Padded(file.Field(3, 4)));
  SetSlot(kPeriod, " " + file.Field(4, 0) + " - " + file.Field(4, 1) + " ");
  SetSlot(kEffectiveDays, WithUnit(file.Field(4, 2), days));
  // Field 6 of line 4 chooses where the step and minute targets stand.
  const bool targetsOnLine5 = file.Field(4, 6) == "1";
  const int stepLine = targetsOnLine5 ? 5 : 14, stepField = targetsOnLine5 ? 0 : 1;
  const int minuteLine = targetsOnLine5 ? 5 : 14, minuteField = targetsOnLine5 ? 2 : 0;
  SetSlot(kStepTarget, WithUnit(file.Field(stepLine, stepField), steps));
  SetSlot(kMinuteTarget, WithUnit(file.Field(minuteLine, minuteField), minutes));
  SetSlot(kIntakeTarget, WithUnit(file.Field(5, 1), calories));
  SetSlot(kModerateRange, " " + file.Field(5, 3) + " - " + file.Field(5, 4) + " ");
  SetSlot(kExclusion, Padded(file.Field(6, 0)));
  SetSlot(kAveActivityEnergy, WithUnit(file.Field(7, 0), calories));
  SetSlot(kAveTotalEnergy, WithUnit(file.Field(7, 1), calories));
  SetSlot(kAveSteps, WithUnit(file.Field(7, 2), steps));
  SetSlot(kMaxActivityEnergy, WithUnit(file.Field(8, 0), calories));
  SetSlot(kMaxTotalEnergy, WithUnit(file.Field(8, 1), calories));
  SetSlot(kMaxSteps, WithUnit(file.Field(8, 2), steps));
  SetSlot(kInstitution, " " + file.Field(10, 0));
  return 0;
}

int CReportHeader::Draw(HDC dc, CRect rect, const CString&) {
  const platform::LocalDateTime now = platform::LocalNow();
  char ymd[16];
  std::snprintf(ymd, sizeof ymd, "%04d%02d%02d", now.year, now.month, now.day);
  // GetData leaves this slot alone, so it holds the date of the latest draw.
  SetSlot(kDate, Padded(FormatDateEx(ymd, m_dateFormat, m_locale)));
  const COLORREF white = gdi::RGB(255, 255, 255);
  DrawRectangle(dc, rect, white, white, 1);
  return 0;
}

int CReportHeader::CalcRect(HDC, CRect, const CString&) { return 0; }

// The caller owns the font and must delete it once it is no longer selected.
HFONT CReportHeader::MakeFont(int height, int weight) const {
  return gdi::CreateFontA(height, 0, 0, 0, weight, 0, 0, 0, static_cast<DWORD>(m_charSet), 0, 0, 2, 49,
                          m_face.c_str());
}

HFONT CReportHeader::MakePointFont(HDC dc, int points) const {
  // A negative height asks for the character height without internal leading, which is what a
  // point size measures. 12 points at 600 dots per inch come to 100, passed as -100.
  return MakeFont(-ChartMulDiv(points, gdi::GetDeviceCaps(dc, gdi::LOGPIXELSY), 72), gdi::FW_NORMAL);
}

gdi::SIZE CReportHeader::MeasureSample(HDC dc, Sample sample) const {
  gdi::RECT rc{0, 0, 0, 0};
  const std::string& text = m_samples[sample];
  // Without DT_SINGLELINE a line feed breaks the line, so a sample of several lines is measured at
  // its full height.
  const UINT single = text.find('\n') == std::string::npos ? gdi::DT_SINGLELINE : 0;
  gdi::DrawTextExA(dc, text, &rc, gdi::DT_CALCRECT | single);
  return {rc.right - rc.left, rc.bottom - rc.top};
}

// The font must be selected before the call, as the sizes come from it. H is the first label's
// height plus 1: with top 100 and both first samples 20 high, rows start at 100, 121, 142 and 163,
// and the result is 100 + 126 + 20 + 5 = 251.
int CReportHeader::LayoutFourRows(HDC dc, CRect rect) {
  const int L = rect.left, T = rect.top, R = rect.right;
  const gdi::SIZE label1 = MeasureSample(dc, k1stLabel);
  const int wL1 = label1.cx, H = label1.cy + 1;
  for (int row = 0; row < 3; ++row) {
    // Label and value cells alternate in FourRowCell, so a step of 2 reaches the next row.
    m_cells[kRow1Label + 2 * row] = CRect(L, T + row * H, L + wL1, T + (row + 1) * H);
    m_cells[kRow1Value + 2 * row] = CRect(L + wL1 + 1, T + row * H, R, T + (row + 1) * H);
  }
  const int top4 = T + 3 * H;
  m_cells[kRow4Label] = CRect(L, top4, L + wL1, T + 4 * H);
  const gdi::SIZE text1 = MeasureSample(dc, k1stText);
  CRect& value1 = m_cells[kRow4Value1];
  value1 = CRect(L + wL1 + 1, top4, L + wL1 + 1 + text1.cx, top4 + text1.cy);
  // Each cell starts at the right edge of the one before it, so the calls below must run from left
  // to right.
  auto next = [&](const CRect& left, Sample sample) {
    return CRect(left.right, top4, left.right + MeasureSample(dc, sample).cx, value1.bottom);
  };
  m_cells[kRow4Label2] = next(value1, k2ndLabel);
  m_cells[kRow4Value2] = next(m_cells[kRow4Label2], k2ndText);
  m_cells[kRow4Label3] = next(m_cells[kRow4Value2], k3rdLabel);
  m_cells[kRow4Value3] = CRect(m_cells[kRow4Label3].right, top4, R, value1.bottom);
  // The date pair is placed from the right edge inward, over the end of the first row's value
  // cell; the label needs the value's left edge, so the value comes first.
  m_cells[kDateValue] = CRect(R - MeasureSample(dc, k4thText).cx, T, R, T + H);
  const int dateLeft = m_cells[kDateValue].left;
  m_cells[kDateLabel] = CRect(dateLeft - MeasureSample(dc, k4thLabel).cx, T, dateLeft, T + H);
  // The block reaches the row-4 value cell moved down three rows.
  m_blockEnd = T + 6 * H + text1.cy + 5;
  return m_blockEnd;
}

// The text colour stays set in the context afterwards, which is why DrawValue sets black again.
// DT_VCENTER takes effect only together with DT_SINGLELINE.
void CReportHeader::DrawLabel(HDC dc, const CRect& cell, const std::string& text, COLORREF colour) {
  gdi::SetTextColor(dc, colour);
  gdi::RECT rc = cell;
  gdi::DrawTextExA(dc, text, &rc, gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_SINGLELINE);
}

void CReportHeader::DrawValue(HDC dc, const CRect& cell, const std::string& text) {
  gdi::SetTextColor(dc, gdi::RGB(0, 0, 0));
  gdi::RECT rc = cell;
  gdi::DrawTextExA(dc, text, &rc, gdi::DT_LEFT | gdi::DT_VCENTER | gdi::DT_SINGLELINE);
}

// Labels are white by default and need a dark cell, so this fill goes before DrawLabel; afterwards
// it would cover the text.
void CReportHeader::FillBlack(HDC dc, const CRect& cell) {
  DrawRectangle(dc, cell, gdi::RGB(0, 0, 0), gdi::RGB(0, 0, 0), 0);
}
