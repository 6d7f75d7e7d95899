/*
 * Converts activity levels to METs with a table and whole METs back with a switch, giving -1
 * outside them, and picks the class limits by language.
 */
#include "Intensity.h"

#include <cmath>

namespace {
constexpr double kMets[9] = {1.8, 2.3, 2.9, 3.6, 4.3, 5.2, 6.1, 7.1, 8.3};
}

double Intensity2MetsDouble(int level) { return level >= 1 && level <= 9 ? kMets[level - 1] : -1.0; }

int Intensity2MetsInt(int level) {
  return level >= 1 && level <= 9 ? static_cast<int>(kMets[level - 1]) : -1;
}

// Not an exact inverse: levels 2 and 3 (2.3 and 2.9) both cut to 2 METs, which comes back as level
// 2.
int MetsInt2Intensity(int mets) {
  switch (mets) {
    case 2: return 2;
    case 3: return 4;
    case 4: return 5;
    case 5: return 6;
    case 6: return 7;
    case 7: return 8;
    case 8: return 9;
    default: return -1;
  }
}

int MetsDouble2Intensity(double mets) { return MetsInt2Intensity(static_cast<int>(std::floor(mets))); }

IntensityThresholds ThresholdsForLanguage(int lang) {
  return lang == 0 ? IntensityThresholds{4.0, 6.0} : IntensityThresholds{3.2, 6.8};
}
