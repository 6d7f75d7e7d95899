#pragma once
// The recording back end of the device-context layer: contexts made from a
// recording context log every primitive here, so a layout can be checked
// against positions computed by hand.
#include <string>
#include <vector>

#include "gdi/GdiTypes.h"

namespace gdi {

struct Record {
  std::string op;        // "Rectangle", "LineTo", "Pie", "TextOut", "DrawText", "BitBlt" ...
  int dc = 0;            // id of the context drawn on
  std::vector<int> args; // coordinates as passed (see each operation)
  std::string text;      // text drawn, if any
  COLORREF pen = 0;      // pen colour, or 0xFFFFFFFF for a null pen
  COLORREF brush = 0;    // brush colour, or 0xFFFFFFFF for a null brush
  int penWidth = 0;
  COLORREF textColor = 0;
  int fontHeight = 0;    // logical height of the selected font
  int fontWeight = 0;
  int escapement = 0;
  UINT format = 0;       // text format flags (DrawText)
};

class Recorder {
 public:
  void Add(Record r) { records_.push_back(std::move(r)); }
  const std::vector<Record>& Records() const { return records_; }
  std::vector<Record> Find(const std::string& op) const;
  std::vector<Record> FindText(const std::string& text) const;
  void Clear() { records_.clear(); }
  std::string Dump() const;

  // Fixed metrics used for every context of this back end.
  static int CellHeight(int lfHeight);  // |height|, 16 for 0
  static int CharWidth(int lfHeight);   // cell / 2
  static int Ascent(int lfHeight);      // cell * 4 / 5

 private:
  std::vector<Record> records_;
};

}  // namespace gdi
