/*
 * Keeps the look, the value ranges and the layout of a chart frame, and offers each drawing step
 * as a virtual method, so that a derived chart can replace one step and keep the others. The area
 * getters are const and work from the rectangle they are given, so layout can be asked for without
 * drawing. Left and right vertical scales have separate ranges, divisions, fonts and formats. The
 * Reset setters only change stored values and redraw nothing, so they must be called before the
 * drawing that should show them.
 */
#pragma once
// A general chart frame for charts built on it: base rectangle, title band,
// graph area with background, grid, left/right vertical scales and a
// horizontal scale with captions, and a legend of coloured notes. The look
// and the value ranges come from the chart's section of graph.cnf; values are
// turned into fractions of the graph area with the Rate functions.
#include <string>
#include <utility>
#include <vector>

#include "CGraph.h"

// Both parts start at 0, so a minimum and a maximum that nobody has set are equal and span no
// range.
struct value_set {
  float x = 0;
  float y = 0;
};

class CGraphBase : public CGraph {
 public:
  // Edges are floats here because the integer edges of a CRect would drop the fractional part.
  struct rect_value {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
  };

  CGraphBase(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir, HDC memDCBalloon);
  ~CGraphBase() override;

  long ReadIniFile(const std::string& file) override;
  long Draw(CRect rect, const std::string& path) override;

  virtual float RateX_L(float x);
  virtual float RateY_L(float y);
  virtual float RateX_R(float x);
  virtual float RateY_R(float y);
  // A method of this name hides the DrawTitle of CGraph from callers, which is why the using
  // declaration after this group brings the inherited one back into view.
  virtual void DrawTitle(CRect rect, UINT format);
  virtual void DrawGraph(CRect rect);
  virtual void DrawBackGround(CRect rect);
  virtual void DrawGrid(CRect rect);
  virtual void DrawGridEx(CRect rect);
  // The step is a double so that it can hold part of a pixel: 100 pixels in 7 divisions make about
  // 14.29 a row, while seven rows of 14 would end 2 pixels short.
  virtual void DrawVScaleL(CRect rect, double step);
  virtual void DrawVScaleR(CRect rect, double step);
  virtual void DrawHScale(CRect rect, double step);
  virtual void DrawVScaleLabelL(CRect rect);
  virtual void DrawVScaleLabelR(CRect rect);
  virtual void DrawHScaleLabel(CRect rect);
  virtual void DrawNote(CRect rect);
  virtual void DrawNoteMark(CRect rect);
  using CGraph::DrawTitle;

  CRect GetTitleRect(CRect rect) const;
  CRect GetGraphRect(CRect rect) const;
  CRect GetNoteRect(CRect rect) const;

  static rect_value GetRectValue(const std::string& text);

  void SetNoteLabel(int index, const std::string& label);

  int IsVScaleL() const { return m_vScaleL; }
  int IsVScaleR() const { return m_vScaleR; }
  // Handed out as a copy, so changing the result leaves the scale as it was; a new right maximum
  // has to go in through ResetMaxRY.
  value_set GetvsMinR() const { return m_minR; }
  value_set GetvsMaxR() const { return m_maxR; }
  int GetGraphHDivide() const { return m_hDivide; }
  int GetGraphVDivideL() const { return m_vDivideL; }
  int GetGraphVDivideR() const { return m_vDivideR; }
  int GetHScaleFont() const { return m_hScaleFont; }
  int GetVScaleFontL() const { return m_vScaleFontL; }
  int GetVScaleFontR() const { return m_vScaleFontR; }
  CString GetHScaleFormat() const { return m_hScaleFormat; }
  CString GetVScaleFormatL() const { return m_vScaleFormatL; }
  CString GetVScaleFormatR() const { return m_vScaleFormatR; }
  int GetVScaleLabelFontL() const { return m_vLabelFontL; }
  int GetVScaleLabelFontR() const { return m_vLabelFontR; }
  CString GetVScaleLabelL() const { return m_vLabelL; }
  CString GetVScaleLabelR() const { return m_vLabelR; }
  COLORREF GetNoteBkColor() const { return m_noteBk; }
  int GetNoteFont() const { return m_noteFont; }
  int GetNoteMarkWidth() const { return m_noteMarkWidth; }
  int GetNoteLabelCount() const { return static_cast<int>(m_notes.size()); }
  CString GetNoteLabel(int index) const;
  COLORREF GetNoteLabelColor(int index) const;
  COLORREF GetBaseColor() const { return m_frameBase; }
  COLORREF GetGraphBkColor() const { return m_graphBk; }
  // This is the chart's own handle and not a duplicate: a font, pen or mode that a caller leaves
  // set on it also applies to the chart's later drawing.
  HDC GetMemDC() const { return m_dc; }
  // Only the y part changes; x and the minimum stay. Nothing is compared with m_minL here, so the
  // caller has to keep the maximum above the minimum.
  void ResetMaxLY(float y) { m_maxL.y = y; }
  void ResetMaxRY(float y) { m_maxR.y = y; }
  // The number counts the gaps and not the values: with 4 divisions, k runs from 0 to 4 and the
  // scale has five values.
  void ResetGraphVDivideL(int n) { m_vDivideL = n; }
  void ResetGraphVDivideR(int n) { m_vDivideR = n; }
  void ResetGraphHDivide(int n) { m_hDivide = n; }
  void ResetBaseColor(COLORREF c) { m_frameBase = c; }

 protected:
  // The drawing rectangle in drawing coordinates (moved to 0,0 unless
  // drawing directly), as the frame's Draw uses it.
  CRect DrawingRect(CRect rect) const;

 private:
  // One vertical scale's values, k = 0 .. divisions, in rows of `step`.
  void DrawVScale(CRect rect, double step, int divisions, float min, float max, const std::string& format,
                  int fontHeight);
  void DrawUpwardCaption(CRect rect, const std::string& caption, int fontHeight);

  // These two colours have no initialiser in the class, so they hold a meaningful value only once
  // the constructor or the reading of the settings has given them one.
  COLORREF m_frameBase;
  COLORREF m_frameBorder;
  int m_frameBorderWidth = 0;
  CString m_titleLabel;
  gdi::POINT m_titleOffset{0, 0};
  int m_titleOffsetR = 0;
  int m_titleHeight = 0;
  int m_titleFont = 0;
  COLORREF m_titleLabelColour = 0;
  COLORREF m_titleBk = 0;
  gdi::POINT m_graphOffsetLT{0, 0};
  gdi::POINT m_graphOffsetRB{0, 0};
  int m_vDivideL = 0;
  int m_vDivideR = 0;
  int m_hDivide = 0;
  int m_tickL = 0;
  int m_tickR = 0;
  int m_tickH = 0;
  int m_gridL = 0;
  int m_gridR = 0;
  int m_gridH = 0;
  COLORREF m_graphBk = 0;
  COLORREF m_gridColour = 0;
  int m_vScaleL = 0;
  int m_vScaleR = 0;
  value_set m_maxL, m_minL, m_maxR, m_minR;
  int m_vScaleOffsetL = 0, m_vScaleOffsetR = 0, m_hScaleOffset = 0;
  int m_vScaleWidthL = 0, m_vScaleWidthR = 0, m_hScaleHeight = 0;
  int m_vScaleFontL = 0, m_vScaleFontR = 0, m_hScaleFont = 0;
  CString m_vScaleFormatL, m_vScaleFormatR, m_hScaleFormat;
  int m_vLabelWidthL = 0, m_vLabelWidthR = 0, m_hLabelHeight = 0;
  int m_vLabelFontL = 0, m_vLabelFontR = 0, m_hLabelFont = 0;
  CString m_vLabelL, m_vLabelR, m_hLabel;
  int m_noteShow = 0;
  gdi::POINT m_noteOffsetLT{0, 0};
  gdi::POINT m_noteOffsetRB{0, 0};
  COLORREF m_noteBk = 0;
  int m_noteFont = 0;
  // Caption and colour of an entry share one pair, so they cannot get out of step, and the size of
  // this vector is what GetNoteLabelCount reports.
  std::vector<std::pair<CString, COLORREF>> m_notes;
  int m_noteMarkWidth = 0;
};
