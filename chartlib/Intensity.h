#pragma once
// Activity intensity levels (1-9) and METs.
double Intensity2MetsDouble(int level);
int Intensity2MetsInt(int level);
int MetsInt2Intensity(int mets);
int MetsDouble2Intensity(double mets);

// Class limits of the 24-hour activity charts: a level above `upper` is
// vigorous, one from `lower` up to `upper` moderate, a lower one light.
struct IntensityThresholds {
  double lower;
  double upper;
};
// 4.0 and 6.0 for the Japanese look (graph.cnf LANG 0), else 3.2 and 6.8.
IntensityThresholds ThresholdsForLanguage(int lang);
