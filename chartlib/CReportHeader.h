#pragma once
// The block of person-related texts above a printed chart: labels, units and
// fonts from its graph.cnf section, the header file's values in fixed text
// slots, and the date of printing. Derived headers lay the slots out in
// cells and draw them.
#include <array>
#include <string>

#include "CIniReader.h"
#include "GraphTypes.h"

class CReportHeader {
 public:
  // Text slots, filled from the header file (and the date by Draw).
  enum Slot {
    kNameLine, kFirstName, kMiddleName, kLastName, kGroup, kNickname, kDate, kComment, kHeight, kWeight,
    kSex, kAge, kBmi, kExclusion, kPeriod, kInstitution, kEffectiveDays, kStepTarget, kIntakeTarget,
    kMinuteTarget, kModerateRange, kAveActivityEnergy, kMaxActivityEnergy, kAveTotalEnergy, kMaxTotalEnergy,
    kAveSteps, kMaxSteps, kSlotCount
  };
  // Labels, each the key of the same name in the header's section.
  enum Label {
    NAME_LABEL, GROUP_LABEL, NICKNAME_LABEL, DATE_LABEL, COMMENT_LABEL, HEIGHT_LABEL, WEIGHT_LABEL,
    SEX_LABEL, AGE_LABEL, BMI_LABEL, EXCLUDE_LABEL, DURING_LABEL, SITE_LABEL, EFFECTIVEDAYS_LABEL,
    STEP_TARGET_LABEL, CAL_TARGET_LABEL, ACT_TARGET_LABEL, MODERATE_LABEL, AVE_ACT_CAL_LABEL,
    MAX_ACT_CAL_LABEL, AVE_TOTAL_CAL_LABEL, MAX_TOTAL_CAL_LABEL, AVE_STEP_LABEL, MAX_STEP_LABEL, kLabelCount
  };
  // Sample texts whose measured sizes give cell sizes.
  enum Sample { k1stLabel, k2ndLabel, k3rdLabel, k4thLabel, k1stText, k2ndText, k3rdText, k4thText, kSampleCount };
  // Cells of the four-row blocks (CGraphHeader, CCircadianGraphHeader).
  enum FourRowCell {
    kRow1Label, kRow1Value, kRow2Label, kRow2Value, kRow3Label, kRow3Value, kRow4Label, kRow4Value1,
    kRow4Label2, kRow4Value2, kRow4Label3, kRow4Value3, kDateValue, kDateLabel
  };
  // Units, each the key of the same name in the header's section (*_UNIT).
  enum Unit {
    kPersonUnit, kAgeUnit, kCalUnit, kStepUnit, kMinUnit, kKmUnit, kMileUnit, kKgUnit, kLbsUnit, kDaysUnit,
    kUnitCount
  };
  static constexpr int kCellCount = 48;
  static constexpr std::size_t kMaxText = 255;  // bytes a slot or a label keeps

  explicit CReportHeader(const char* section);
  virtual ~CReportHeader() = default;
  CReportHeader(const CReportHeader&) = delete;
  CReportHeader& operator=(const CReportHeader&) = delete;

  // 0 when the file was read; -1 when it cannot be opened (slots unchanged).
  virtual int GetData(const CString& headerFile);
  // Puts the date of printing in its slot and paints the rectangle white.
  virtual int Draw(HDC dc, CRect rect, const CString& headerFile);
  virtual int ReadIniFile(const char* file);
  virtual int CalcRect(HDC dc, CRect rect, const CString& headerFile);

  const std::string& SlotText(Slot slot) const { return m_slots[slot]; }
  const std::string& LabelText(Label label) const { return m_labels[label]; }
  const CRect& Cell(int index) const { return m_cells[index]; }
  int HeaderSize() const { return m_headerSize; }

 protected:
  void SetSlot(Slot slot, std::string text);
  // The section's unit, or the fixed word when the key is absent or empty.
  std::string UnitOr(Unit unit, const char* fallback) const;
  // A font of `height` logical units in the header's face and character set.
  HFONT MakeFont(int height, int weight) const;
  // A font of `points` points on `dc`, through ChartMulDiv (0 points: 11).
  HFONT MakePointFont(HDC dc, int points) const;
  // Width and height of a sample text in the font selected in `dc`.
  gdi::SIZE MeasureSample(HDC dc, Sample sample) const;
  // Cells of the four-row block measured from the sample texts in the font
  // selected in `dc` (indices: FourRowCell); the end of the block plus 5.
  int LayoutFourRows(HDC dc, CRect rect);
  // A label in white centred in its cell, a value in black left-aligned,
  // both on one line and vertically centred.
  static void DrawLabel(HDC dc, const CRect& cell, const std::string& text,
                        COLORREF colour = gdi::RGB(255, 255, 255));
  static void DrawValue(HDC dc, const CRect& cell, const std::string& text);
  static void FillBlack(HDC dc, const CRect& cell);


  std::string m_face;
  std::string m_dateFormat;
  int m_charSet = 0;
  HDC m_dc = nullptr;
  CIniReader m_ini;
  std::string m_section;
  std::array<std::string, kSlotCount> m_slots;
  std::array<std::string, kLabelCount> m_labels;
  std::array<CRect, kCellCount> m_cells;
  std::array<std::string, kSampleCount> m_samples;
  int m_headerSize = 0;
  std::string m_locale;
  // The section's unit keys, in the order of Unit.
  std::array<std::string, kUnitCount> m_units;
  std::array<std::string, 3> m_pageTitles;  // LEFT_, CENTER_, RIGHT_HEADER: read, not drawn
  int m_blockEnd = 0;  // end of the block of the last CalcRect, plus 5
};
