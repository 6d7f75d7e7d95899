// daxomer-csv: downloads the plugged-in Daxomer's recorded days into a CSV
// file through Tavo_usb, and says how it went.
#include <cstdio>

#include "Tavo_usb.h"
#include "cli/CommandLine.h"

namespace {

// Turns the result of Tavo_SaveCSV into words. Codes not listed share one text, which is why main
// prints the number as well.
const char* Meaning(int code) {
  switch (code) {
    case 0: return "written";
    case -1: return "the device's model is not known; the file is left empty";
    case -100: return "the file cannot be written";
    case -200: return "no device found";
    case -201: return "the device refused to start a transfer";
    case -210: return "the device refused a read";
    case -230: return "the device refused to finish the transfer";
    case -240: return "a read failed and the device did not accept the stop";
    case -250: return "a read failed";
    case -300: return "the day reads took very unequal times";
    default: return "failed";
  }
}

}  // namespace

int main(int argc, char** argv) {
  const platform::cli::CommandLine line(argc, argv, "usage: daxomer-csv OUT.csv", {});
  // A value here means the command line has already settled how the program ends, so the operands
  // are looked at only without one.
  if (const auto exit = line.Exit()) return *exit;
  if (line.Operands().size() != 1) return line.Refuse("needs one file name: the CSV file to write");
  const char* out = line.Operands().front().c_str();
  const int code = Tavo_SaveCSV(out, 0);
  std::fprintf(code == 0 ? stdout : stderr, "%s: %s (%d)\n", out, Meaning(code), code);
  // Every failure becomes exit status 1, even -1, which leaves an empty file behind; the exact
  // code appears only in the printed line.
  return code == 0 ? 0 : 1;
}
