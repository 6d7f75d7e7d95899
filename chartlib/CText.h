#pragma once
#include <string>

#include "GraphTypes.h"

// A text with the parameters of the font it is drawn in.
class CText {
 public:
  // Out of line: the front-end library exports them as its own.
  CText(const std::string& text, int size, COLORREF colour, const std::string& face, int fontNumber1,
        int fontNumber2, int weight, DWORD italic, DWORD underline, DWORD strikeOut, DWORD charSet,
        DWORD outPrecision, DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily);
  virtual ~CText();
  CText(const CText&) = default;
  CText& operator=(const CText&) = default;

  std::string GetText() const { return text; }

  std::string text;
  int size;
  COLORREF colour;
  int fontNumber1;
  int fontNumber2;
  int weight;
  DWORD italic, underline, strikeOut, charSet;
  DWORD outPrecision, clipPrecision, quality, pitchAndFamily;
  std::string face;
  int bkMode = gdi::TRANSPARENT;
};
