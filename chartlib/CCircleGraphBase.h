#pragma once
// A pie chart in the framed chart: one slice per GRAPH_VALUE_RGBn colour,
// each given its value by the caller, drawn in proportion from the top
// counter-clockwise with its value written inside.
#include <string>
#include <utility>
#include <vector>

#include "CGraphBase.h"

class CCircleGraphBase : public CGraphBase {
 public:
  CCircleGraphBase(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir, HDC memDCBalloon,
                   float minimumShare);
  ~CCircleGraphBase() override;

  long ReadIniFile(const std::string& file) override;
  void DrawGraph(CRect graph) override;
  virtual void DrawValueLabel(CRect circle);

  void SetValue(float value, int index);
  void ClearValue() { m_slices.clear(); }
  float GetRate(double value) const { return static_cast<float>(value / m_sum); }
  int SliceCount() const { return static_cast<int>(m_slices.size()); }
  COLORREF SliceColor(int index) const { return m_slices.at(static_cast<std::size_t>(index)).first; }

  // The largest square centred in the graph rectangle.
  static CRect CircleSquare(CRect graph);

 private:
  // Whether a slice of this share is drawn and labelled.
  bool Shown(double share) const;

  std::vector<std::pair<COLORREF, double>> m_slices;
  double m_sum = 0;
  int m_valueFont = 0;
  CString m_valueFormat = "%.0f";
  CString m_valueUnit;
  float m_minimumShare;
};
