/*
 * Searches and prints the log of drawing records, and derives text metrics from the logical font
 * height alone, so expected positions need no real font.
 */
#include "gdi/Recorder.h"

#include <sstream>

namespace gdi {

std::vector<Record> Recorder::Find(const std::string& op) const {
  std::vector<Record> out;
  for (const Record& r : records_)
    if (r.op == op) out.push_back(r);
  return out;
}

std::vector<Record> Recorder::FindText(const std::string& text) const {
  std::vector<Record> out;
  for (const Record& r : records_)
    if (r.text == text) out.push_back(r);
  return out;
}

std::string Recorder::Dump() const {
  std::ostringstream os;
  for (const Record& r : records_) {
    os << r.op << " dc" << r.dc;
    for (int a : r.args) os << ' ' << a;
    if (!r.text.empty()) os << " \"" << r.text << '"';
    // Colours print in hexadecimal as BBGGRR, so pure red shows as ff; decimal is restored for the
    // next record's numbers.
    os << std::hex << " pen=" << r.pen << " brush=" << r.brush << " text=" << r.textColor << std::dec
       << " font=" << r.fontHeight << '\n';
  }
  return os.str();
}

int Recorder::CellHeight(int lfHeight) {
  if (lfHeight == 0) return 16;
  return lfHeight < 0 ? -lfHeight : lfHeight;
}
int Recorder::CharWidth(int lfHeight) { return CellHeight(lfHeight) / 2; }
// Integer arithmetic rounds down: height -13 gives ascent 52 / 5 = 10.
int Recorder::Ascent(int lfHeight) { return CellHeight(lfHeight) * 4 / 5; }

}  // namespace gdi
