#pragma once
// Drawing helpers the charts repeat. Each selects the pens, brushes and
// fonts it makes, restores what was selected before and frees what it made.
#include <string>

#include "GraphTypes.h"

int DrawRectangle(HDC dc, gdi::RECT rc, COLORREF fill, COLORREF border, int borderWidth);
int DrawTransParentRectangle(HDC dc, gdi::RECT rc, COLORREF fill, COLORREF line, int lineWidth);
int DrawLine(HDC dc, CPoint start, CPoint end, HPEN pen);
int DrawTriangle(HDC dc, gdi::RECT rc, COLORREF fill, COLORREF border, int borderWidth);
int DrawDiamond(HDC dc, CRect rc, COLORREF fill, COLORREF border, int borderWidth);
void DrawArrow(HDC dc, CPoint start, CPoint end, double headAngle, double headLength, int headAtEnd,
               int headAtStart);
int DrawTextVCenter(HDC dc, CRect rc, CString text, UINT format);
int DrawTextVCenterEx(HDC dc, CRect rc, CString text, UINT format, int fontHeight, const std::string& face);
int DrawTextBottom(HDC dc, CRect rc, CString text, UINT format, int fontHeight, const std::string& face);
int DrawTextTop(HDC dc, CRect rc, CString text, UINT format, int fontHeight, const std::string& face);
// Alignment bits (fit only): 1 centre, 2 right, 4 vertical centre, 8 bottom.
int DrawBMP(HDC dc, CRect rc, const std::string& path, DWORD rop, int fit, UINT alignment);
int DrawBMPTrans(HDC dc, CRect rc, const std::string& image, const std::string& mask, int fit);
COLORREF GetRGB(const std::string& file, const std::string& section, const std::string& key);
COLORREF GetRGBEx(const std::string& file, const std::string& section, const std::string& key,
                  COLORREF defaultColour);
gdi::POINT GetPOINT(const std::string& file, const std::string& section, const std::string& key);
// The point `angle` radians counter-clockwise from 12 o'clock on the circle
// of `diameter` about (cx, cy): each offset is (int)(diameter * sin or cos)
// halved, truncated toward the centre.
gdi::POINT ClockPoint(int cx, int cy, int diameter, double angle);
int ChartMulDiv(int size, int numerator, int denominator);
void CalcLMV(double* light, double* moderate, double* vigorous, const CStringArray& minutes,
             int moderateFrom, int moderateTo);
