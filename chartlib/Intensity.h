#pragma once
// Activity intensity levels (1-9) and METs.
double Intensity2MetsDouble(int level);
int Intensity2MetsInt(int level);
int MetsInt2Intensity(int mets);
int MetsDouble2Intensity(double mets);
