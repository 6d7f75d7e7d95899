#pragma once
#include <string>

#include "GraphTypes.h"

// A text with the parameters of the font it is drawn in.
class CText {
 public:
  CText(const std::string& text, int size, COLORREF colour, const std::string& face, int fontNumber1,
        int fontNumber2, int weight, DWORD italic, DWORD underline, DWORD strikeOut, DWORD charSet,
        DWORD outPrecision, DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily)
      : text(text), size(size), colour(colour), fontNumber1(fontNumber1), fontNumber2(fontNumber2),
        weight(weight), italic(italic), underline(underline), strikeOut(strikeOut), charSet(charSet),
        outPrecision(outPrecision), clipPrecision(clipPrecision), quality(quality),
        pitchAndFamily(pitchAndFamily), face(face) {}
  virtual ~CText() = default;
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
