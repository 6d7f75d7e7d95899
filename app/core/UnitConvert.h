#pragma once
// Conversions between the metric and the imperial profile values, and the
// exercise amount (METs times hours) of a day. Failures (a text that is not a
// number, a 32-bit overflow) are thrown to the caller, except in
// CalcExerciseAmount, which gives 0.
#include <cstdint>
#include <string>

// The program's one rounding to decimals: a half away from zero, decided by
// the value the double holds (2.675, held as 2.67499999..., gives 2.67).
double RoundNumber(double value, std::int16_t decimals);

void CmToFeetInch(const std::string& cmText, std::string& feetText, std::string& inchText);
std::int32_t FeetInchToCm(std::int32_t feet, std::int32_t inches);
void KmToMile(const std::string& kmText, std::string& mileText);

void InitKgLbTable();
std::int32_t KgToLb(std::int32_t kg);
std::int32_t KgToLbFromDouble(double kg);
std::int32_t LbToKg(std::int32_t lb);
double LbToKgDouble(std::int32_t lb);

double CalcBandExercise(double mets, std::int32_t epochCount);
double CalcExerciseAmount(std::int32_t level4, std::int32_t level5, std::int32_t level6, std::int32_t level7,
                          std::int32_t level8, std::int32_t level9);
