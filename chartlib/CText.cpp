/*
 * Stores a text with its colour and font parameters as given: the constructor checks nothing and
 * creates no font, and bkMode keeps its transparent default because no argument sets it.
 */
#include "CText.h"

CText::CText(const std::string& text, int size, COLORREF colour, const std::string& face, int fontNumber1,
             int fontNumber2, int weight, DWORD italic, DWORD underline, DWORD strikeOut, DWORD charSet,
             DWORD outPrecision, DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily)
    : text(text), size(size), colour(colour), fontNumber1(fontNumber1), fontNumber2(fontNumber2), weight(weight),
      italic(italic), underline(underline), strikeOut(strikeOut), charSet(charSet), outPrecision(outPrecision),
      clipPrecision(clipPrecision), quality(quality), pitchAndFamily(pitchAndFamily), face(face) {}

CText::~CText() = default;
