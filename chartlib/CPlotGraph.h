#pragma once
// A list of points over the framed chart: each a filled circle of its own
// colour and size at its x and y value, optionally joined to the previous
// point by an arrow from circle edge to circle edge.
#include <string>
#include <vector>

#include "CGraphBase.h"

class CPlot {
 public:
  CPlot() = default;
  CPlot(float x, float y, int size, COLORREF colour, int connect)
      : m_x(x), m_y(y), m_colour(colour), m_connect(connect), m_size(size) {}
  virtual ~CPlot() = default;
  CPlot(const CPlot&) = default;
  CPlot& operator=(const CPlot&) = default;

  float PlotX() const { return m_x; }
  float PlotY() const { return m_y; }
  int Size() const { return m_size; }
  COLORREF Color() const { return m_colour; }
  int IsConnect() const { return m_connect; }
  void SetX(float x) { m_x = x; }
  void SetY(float y) { m_y = y; }
  void SetPlot(float x, float y) {
    m_x = x;
    m_y = y;
  }
  void SetPlot(const CPlot& other) { *this = other; }
  void SetSize(int size) { m_size = size; }
  void SetColor(COLORREF colour) { m_colour = colour; }
  void SetConnect(int connect) { m_connect = connect; }

 private:
  float m_x = 0;
  float m_y = 0;
  COLORREF m_colour = 0;
  int m_connect = 0;
  int m_size = 0;
};

class CPlotGraph : public CGraphBase {
 public:
  CPlotGraph(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir, HDC memDCBalloon);
  ~CPlotGraph() override;

  long ReadIniFile(const std::string& file) override;
  virtual long ReadPlotDataFile(const std::string& path);
  virtual long Draw(CRect rect, const std::string& framePath, const std::string& plotPath);
  using CGraphBase::Draw;
  virtual void DrawPlot(CRect graph);
  virtual void DrawPlotLabel(int x, int y, int index);
  virtual void DrawPlotConnect(CRect graph, int headA, int headB);
  virtual void DrawAfterPlot(CRect graph);

  void AddPlot(const CPlot& point) { m_points.push_back(point); }
  void AddPlot(float x, float y) { m_points.emplace_back(x, y, 10, gdi::RGB(255, 0, 0), 0); }
  int PlotSize() const { return static_cast<int>(m_points.size()); }
  CPlot Plot(int index) const;
  void DrawOnePlot(CRect graph, int index, int withLabel);

  // The centre of point `index` in the graph rectangle, by the left ranges
  // when the left scale is shown, else by the right ones.
  CPoint PlotCentre(CRect graph, int index);

 private:
  std::vector<CPlot> m_points;
};
